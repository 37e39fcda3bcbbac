<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>À propos de Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>À propos de Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Enregistrez et convertissez vidéo et audio sur votre ordinateur.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Depuis le Web&#xa0;: collez un lien de YouTube ou d’un autre site, choisissez une qualité de 360p à 4K ou seulement le son, et Nubito l’extrait et l’enregistre sur votre machine, playlists et sous-titres compris.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Depuis votre ordinateur&#xa0;: déposez un fichier vidéo ou audio pour en extraire le son, changer son format, le raccourcir, harmoniser son volume ou réduire la taille d’une vidéo.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Libre d’utilisation et de partage.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Repose sur des outils libres et open source&#xa0;:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Sans lien avec YouTube ni Google. Ne téléchargez que des vidéos que vous avez le droit d’enregistrer.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: nubito [LINK|FILE…]
       nubito COMMAND [OPTION…] [ARGUMENT…]

Without a command, Nubito opens its window, or hands the links and files to the
Nubito that runs.

Commands:
  add LINK…            Queue downloads of web links.
  convert FILE…        Queue conversions of video and audio files.
  list                 Show the downloads and conversions.
  pause ID…|--all      Pause entries.
  resume ID…|--all     Resume entries.
  remove ID…|--all     Take entries out of the list; finished files stay.
  clear-finished       Take the finished entries out of the list.
  wait [ID…]           Follow entries until they end.

Options:
  --headless           Run the queue without a window.
  -h, --help           Show this help, or a command&apos;s with the command.
  --version            Show Nubito&apos;s version.

The commands talk to the Nubito that runs, with its window or without one. With
none running, add and convert start one without a window, and list reads the
saved list. An ID may be given by its first few characters.

Exit status: 0 when all went well, 1 when something failed, 2 when a command
was used wrongly, 130 when wait was interrupted.
</source>
        <translation>Utilisation&#xa0;: nubito [LINK|FILE…]
       nubito COMMANDE [OPTION…] [ARGUMENT…]

Sans commande, Nubito ouvre sa fenêtre, ou transmet les liens et les fichiers au
Nubito en cours d’exécution.

Commandes&#xa0;:
  add LINK…            Mettre en file des téléchargements de liens web.
  convert FILE…        Mettre en file des conversions de fichiers vidéo et audio.
  list                 Afficher les téléchargements et les conversions.
  pause ID…|--all      Mettre des éléments en pause.
  resume ID…|--all     Reprendre des éléments.
  remove ID…|--all     Retirer des éléments de la liste&#x202f;; les fichiers restent.
  clear-finished       Retirer de la liste les éléments terminés.
  wait [ID…]           Suivre des éléments jusqu’à leur fin.

Options&#xa0;:
  --headless           Faire tourner la file sans fenêtre.
  -h, --help           Afficher cette aide, ou celle d’une commande.
  --version            Afficher la version de Nubito.

Les commandes s’adressent au Nubito en cours d’exécution, avec ou sans fenêtre.
S’il n’y en a aucun, add et convert en démarrent un sans fenêtre, et list lit la
liste enregistrée. Un ID peut être donné par ses premiers caractères.

Code de sortie&#xa0;: 0 si tout s’est bien passé, 1 si quelque chose a échoué,
2 si une commande a été mal employée, 130 si wait a été interrompu.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 n’accepte rien après lui, mais a reçu «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Afficher les options de cette commande.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Si aucun Nubito ne tourne, le démarrer avec sa fenêtre plutôt que sans.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Met en file un téléchargement pour chaque lien web.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Les adresses web des vidéos ou des sons.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Ce qu’il faut enregistrer&#xa0;: %1. Sans cela, le format choisi dans la fenêtre.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Enregistrer aussi les sous-titres (pas pour le son).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Enregistrer toute la playlist derrière chaque lien.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Met en file une conversion pour chaque fichier vidéo ou audio.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Les fichiers vidéo et audio.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Ce qu’il faut produire&#xa0;: %1. Sans cela, le format choisi dans la fenêtre.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Garder le son à partir de ce moment, par exemple 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Garder le son jusqu’à ce moment, par exemple 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Harmoniser le volume.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Affiche les téléchargements et les conversions, les plus récents d’abord.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Afficher les éléments en un tableau JSON, sous la forme de la liste enregistrée.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Met des éléments en pause.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Reprend des éléments.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Retire des éléments de la liste&#x202f;; les fichiers terminés restent sur le disque.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Les ID des éléments, tels que nubito list les affiche, ou leur début.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Tous les éléments de la liste.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Retire de la liste les éléments terminés.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Suit des éléments (sans ID, ceux en attente ou en cours) jusqu’à leur fin. Se termine avec 0 si tous sont terminés, 1 si l’un a échoué, a été mis en pause ou retiré.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 ne peut être donné qu’une fois.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format pour les liens. Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format pour les fichiers. Choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add a besoin d’au moins un lien.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert a besoin d’au moins un fichier.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 a besoin des ID d’éléments, ou de --all, mais pas des deux.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 n’accepte aucun argument, mais a reçu «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Enregistrer la vidéo à partir de ce moment, par exemple 1:30 (un seul lien).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Enregistrer la vidéo jusqu’à ce moment, par exemple 2:45 (un seul lien).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>vitesse ×%1</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Le fichier d’origine a été déplacé ou supprimé.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Impossible de convertir le son.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Impossible de réduire la vidéo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Impossible de convertir le son&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Impossible de réduire la vidéo&#xa0;: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Terminé · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (au lieu de %1)</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito est encore en cours d’installation. Attendez la fin, puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Impossible de convertir le son&#xa0;: le résultat ne contient aucun son.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Impossible de réduire la vidéo&#xa0;: le résultat ne contient aucune vidéo.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>La fin doit venir après le début.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Le début dépasse la fin du fichier (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Cette vidéo est déjà légère. La copie réduite était plus lourde&#x202f;; Nubito n’a donc gardé que l’original.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · n’a pas pu être vérifié</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Vidéo et audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Vidéo et audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>le module de plateforme Wayland de Qt n’est pas installé (paquet qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>le module de plateforme Qt «&#xa0;%1&#xa0;» n’est pas installé</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>aucun affichage X11 n’est défini (la variable DISPLAY est vide)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>aucun compositeur Wayland ne répond sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>aucun serveur X11 ne répond sur «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito ne peut pas ouvrir sa fenêtre&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Le moteur de téléchargement n’est pas encore installé. Attendez la fin de l’installation, puis réessayez.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>vidéo %1 sur %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Nouvelle tentative (%1 sur 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Terminé</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Terminé · %n vidéo</numerusform>
            <numerusform>Terminé · %n vidéos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Terminé · %n vidéo</numerusform>
            <numerusform>Terminé · %n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · certaines n’étaient pas disponibles</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Terminé · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Essayez Paramètres → Connexion.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Le téléchargement s’est terminé sans enregistrer de fichier.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Le téléchargement est terminé, mais son fichier est introuvable.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>fin</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp a répondu autre chose qu’un simple nom de fichier.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Le site a envoyé une page web au lieu du son.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Le site a envoyé une page web au lieu de la vidéo.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Le site a envoyé du texte au lieu du son.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Le site a envoyé du texte au lieu de la vidéo.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Le site a envoyé un fichier qui n’est ni une vidéo ni du son.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · n’a pas pu être vérifié</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Installation</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Progression de l’installation</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Installation de Nubito (une seule fois, environ 100 Mo)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Réinstaller les outils</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Si un pare-feu comme OpenSnitch vous interroge au sujet de yt-dlp, c’est normal. [Pourquoi&#x202f;?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Impossible de télécharger %1. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 n’a pas passé la vérification de somme de contrôle&#x202f;; il n’a donc pas été installé.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 n’est pas signé par ses développeurs&#x202f;; il n’a donc pas été installé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Impossible de décompresser %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Un problème est survenu.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>La requête a expiré.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>L’installation a été interrompue.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito a besoin de ffmpeg et ffprobe fournis par votre système. Installez le paquet ffmpeg avec votre gestionnaire de paquets, puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Impossible de créer le dossier %1 pour l’installation.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Téléchargement de yt-dlp (1 sur 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>les sommes de contrôle de yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Téléchargement de l’environnement JavaScript (2 sur 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>la somme de contrôle de deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Téléchargement de %1 (%2 sur 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Impossible de placer %1 dans %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Impossible de rendre %1 exécutable.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connexion a été fermée.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Impossible de télécharger %1&#xa0;: les données arrivaient trop lentement, le téléchargement a donc été arrêté. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Impossible de télécharger %1&#xa0;: le téléchargement prenait trop de temps et a donc été arrêté. Vérifiez votre connexion Internet.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Il n’y a pas assez d’espace libre dans %1 pour installer %2. Libérez de l’espace, puis réessayez.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito n’a pas le droit d’écrire dans %1&#x202f;; il n’a donc pas pu installer %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Pas encore installé</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (système)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp a répondu autre chose qu’un simple numéro de version. Mettez-le à jour ou réinstallez-le.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Enregistrez ou convertissez vidéo et audio</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Collez un lien de YouTube ou d’un autre site&#xa0;: Nubito en extrait la vidéo, ou seulement le son, et l’enregistre sur votre machine.

Ou déposez un fichier vidéo ou audio pour en extraire le son, changer son format, le raccourcir ou réduire la taille d’une vidéo.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  retiré</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>La liste est vide.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ÉTAT</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRESSION</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>Convertir les fichiers choisis dans ce format (Entrée)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Enregistre une copie MP4 plus légère. La vidéo d’origine n’est pas modifiée.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Convertir le son</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Ne garder que le son</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Réduire la vidéo</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>«&#xa0;%1&#xa0;» garde le son tel quel&#xa0;: c’est le plus rapide, sans aucune perte de qualité.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito est encore en cours d’installation. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Choisissez des fichiers vidéo ou audio à convertir</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n fichier · chacun est enregistré séparément</numerusform>
            <numerusform>%n fichiers · chacun est enregistré séparément</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Vidéo sur cet ordinateur</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Audio sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>Audio %1</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Saisissez les temps en minutes et secondes, par exemple 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>La fin doit venir après le début.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Le début dépasse la fin du fichier (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Choisir le dossier où sont enregistrés les téléchargements</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Effacer les terminés</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Retirer de la liste les éléments terminés</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Enregistrement à côté de l’original</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Enregistrement dans %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito se termine.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ouvert&#xa0;: Nubito tourne sans fenêtre. «&#xa0;nubito add&#xa0;» met un lien en file.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito tourne déjà&#x202f;; c’est sa file qui s’exécute.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito tourne sans fenêtre. «&#xa0;nubito add&#xa0;» met un lien en file, «&#xa0;nubito list&#xa0;» affiche la liste&#x202f;; Ctrl+C met en pause ce qui tourne et arrête Nubito.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito tourne mais est injoignable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Trop de choses ont été transmises à la fois.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito tourne mais était trop occupé pour répondre.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito tourne mais a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito tourne mais n’a pas répondu.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>La demande n’a pas été comprise.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Ce Nubito a une fenêtre&#x202f;; il reste ouvert.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format pour les liens.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un format pour les fichiers.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>On ne peut raccourcir le son que d’un seul fichier à la fois.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito est encore en cours d’installation. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>«&#xa0;%1&#xa0;» n’est l’ID d’aucun élément.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Plusieurs éléments ont un ID qui commence par %1&#x202f;; donnez-en davantage.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Aucun élément n’a l’ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>On ne peut raccourcir qu’une seule vidéo à la fois, pas une playlist.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» contient un caractère de contrôle, ce qu’aucun lien ne peut contenir&#x202f;; il n’est pas ouvert.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Le lien «&#xa0;%1&#xa0;» est plus long que ce que Nubito accepte (%2 caractères)&#x202f;; il n’est pas ouvert.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Le nom de fichier «&#xa0;%1&#xa0;» est plus long que ce que Nubito accepte (%2 caractères)&#x202f;; le fichier n’est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>En pause — appuyez sur ▶︎ pour reprendre</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En attente…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito n’a pas pu enregistrer la liste (%1). Il réessaie à chaque modification.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>En pause · la reprise recommence l’extrait</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>En pause — appuyez sur ▶︎ pour recommencer l’extrait</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Téléchargements et conversions</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Extraire l’audio…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Afficher l’original</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Convertir à nouveau…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Télécharger à nouveau</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraire l’audio</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Vidéo réduite · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>raccourci de %1 à %2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>la fin</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>volume harmonisé</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · playlist</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>ItemStatus</name>
    <message>
        <source>%1%</source>
        <extracomment>How much of an entry is done, such as &quot;45%&quot;; the sign&apos;s place and spacing are the language&apos;s</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Couldn&apos;t start %1 (%2).</source>
        <translation>Impossible de lancer %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Impossible de savoir comment %1 s’est terminé (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 s’est terminé avec un message illisible.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Téléchargement de %n élément</numerusform>
            <numerusform>Téléchargement de %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Téléchargement de %n élément</numerusform>
            <numerusform>Téléchargement de %n éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Téléchargement et conversion de %n élément</numerusform>
            <numerusform>Téléchargement et conversion de %n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Le module de fenêtre de Nubito est introuvable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Le module de fenêtre de Nubito ne peut pas être chargé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Collez un lien ou déposez un fichier média</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Coller un lien, ou un fichier vidéo ou audio copié dans votre gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Choisir un fichier vidéo ou audio de cet ordinateur à convertir</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Toute la playlist</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Télécharger dans le format choisi (Entrée)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Impossible de lire ce lien.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>La description de ce lien est trop volumineuse pour être lue.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Ne télécharger qu’une partie de la vidéo. Les temps sont en minutes et secondes, par exemple 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>À propos de Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Ce fichier ne contient aucune vidéo à réduire.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Ce fichier ne contient aucun son à extraire.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>La lecture de ce fichier a pris trop de temps. Il se trouve peut-être sur un disque qui ne répond pas.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>La description de ce fichier est trop volumineuse pour être lue. Il est peut-être endommagé.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Impossible de lire ce fichier. Ce n’est peut-être ni de la vidéo ni de l’audio.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>À propos de Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni un lien ni un fichier&#x202f;; il est ignoré.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Le fichier de paramètres «&#xa0;%1&#xa0;» n’est pas un fichier ordinaire&#xa0;: Nubito démarre donc avec ses paramètres par défaut et ne garde les modifications que jusqu’à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n vidéo</numerusform>
            <numerusform>Playlist · %n vidéos</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>jusqu’à %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · meilleure qualité disponible</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Audio MP3</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>Audio M4A</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Audio d’origine (sans réencodage)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Vidéo réduite · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Vidéo réduite · 720p (la plus légère)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (non compressé)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (sans perte, plus léger que WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Audio</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>Des téléchargements sont encore en cours</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Si vous quittez, ils seront mis en pause. Vous pourrez les reprendre à la prochaine ouverture de Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Faire glisser ceci dans la barre de favoris de votre navigateur</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Demander à chaque fois où enregistrer</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Enregistrer les fichiers convertis à côté de l’original</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Insérer automatiquement les liens YouTube copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Avertir quand un élément est terminé</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Les fichiers convertis sont le son ou la copie réduite que vous tirez d’un fichier de cet ordinateur. Sinon, ils vont dans le dossier de téléchargement.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Codes de langue séparés par des virgules, par exemple fr ou fr,en. Enregistrés en .vtt à côté de la vidéo.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Utiliser la connexion YouTube de</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Nécessaire uniquement pour les vidéos soumises à une limite d’âge, privées ou réservées aux membres. Nubito utilise la session YouTube de ce navigateur.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Bouton de navigateur</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Faites glisser ceci dans la barre de favoris de votre navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Copier le code du bookmarklet</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>Sur n’importe quelle page YouTube, cliquez sur le favori pour envoyer la vidéo à Nubito. Si le glisser-déposer ne fonctionne pas, créez un nouveau favori et collez le code copié comme adresse.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Mises à jour de l’application</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Rechercher automatiquement les nouvelles versions</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Moteur de téléchargement</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Mettre à jour automatiquement chaque semaine</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Réinstaller le moteur</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp est l’outil libre qui effectue les téléchargements. Un pare-feu comme OpenSnitch peut vous interroger à son sujet. Il se connecte à GitHub pour ses propres mises à jour, et aux sites dont vous enregistrez le contenu. &lt;a href=&quot;%1&quot;&gt;En savoir plus&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Dernière vérification&#xa0;: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Une fois par semaine, Nubito demande à %1 s’il existe une version plus récente. Rien ne vous concernant, ni vos téléchargements, n’est envoyé.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Mise à jour…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>à l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>il y a %n seconde</numerusform>
            <numerusform>il y a %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>dans %n seconde</numerusform>
            <numerusform>dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>dans %n seconde</numerusform>
            <numerusform>dans %n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>il y a %n minute</numerusform>
            <numerusform>il y a %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dans %n minute</numerusform>
            <numerusform>dans %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>il y a %n heure</numerusform>
            <numerusform>il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dans %n heure</numerusform>
            <numerusform>dans %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dans %n jour</numerusform>
            <numerusform>dans %n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>demain</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>il y a %n semaine</numerusform>
            <numerusform>il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>dans %n semaine</numerusform>
            <numerusform>dans %n semaines</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semaine dernière</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la semaine prochaine</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>il y a %n mois</numerusform>
            <numerusform>il y a %n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>dans %n mois</numerusform>
            <numerusform>dans %n mois</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>le mois dernier</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>le mois prochain</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>il y a %n an</numerusform>
            <numerusform>il y a %n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>dans %n an</numerusform>
            <numerusform>dans %n ans</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>l’année dernière</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>l’année prochaine</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragments simultanés</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Éléments simultanés</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Limiter la vitesse de téléchargement</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unité de la limite de vitesse</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Une vidéo diffusée en flux arrive par fragments, et chaque téléchargement en récupère ce nombre à la fois&#x202f;; un fichier simple arrive d’un bloc. «&#xa0;Éléments simultanés&#xa0;» est le nombre de téléchargements et de conversions menés en parallèle&#x202f;; le réduire laisse finir ceux en cours. Une limite de vitesse maintient chaque téléchargement sous ce débit, en récupérant les fragments d’une vidéo diffusée un par un.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Empêcher la mise en veille pendant les téléchargements et conversions</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito ne peut pas créer le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>Le dossier %1 appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Le dossier %1 est accessible à d’autres utilisateurs.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Un autre lancement de Nubito est encore en cours.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito est déjà ouvert mais injoignable&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito est déjà ouvert mais n’a pas répondu.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito ne peut pas attendre les lancements suivants&#xa0;: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Ceux-ci n’ont pas été transmis&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito est déjà ouvert mais injoignable.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Ce lancement ne change rien.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Les lancements suivants de Nubito ne pourront pas joindre celui-ci.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito est déjà ouvert mais trop occupé pour répondre.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Ce Nubito ne peut pas répondre aux commandes.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Harmoniser le volume</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Rapproche les passages faibles et forts, à un niveau confortable. Le son est réencodé.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Raccourcir</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Ne garder qu’une partie du son. Les temps sont en minutes et secondes, par exemple 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Début de l’extrait</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fin de l’extrait</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>fin</translation>
    </message>
</context>
<context>
    <name>SpeedLimit</name>
    <message>
        <source>MB/s</source>
        <extracomment>Units of a download speed: megabytes and kilobytes a second</extracomment>
        <translation>Mo/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>Ko/s</translation>
    </message>
    <message>
        <source>Write the speed in digits, at least 1 KB/s, for example %1.</source>
        <extracomment>%1 is an example figure, such as 2.5, written with the decimal separator of the person&apos;s own settings</extracomment>
        <translation>Indiquez la vitesse en chiffres, au moins 1 Ko/s, par exemple %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>En cours</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Vous êtes à jour.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 est la version la plus récente.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito n’a pas pu rechercher de mises à jour.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Enregistrer ici</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>«&#xa0;nubito --help&#xa0;» liste les commandes et leurs options.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échoué</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>conversion</translation>
    </message>
    <message>
        <source>download</source>
        <translation>téléchargement</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Aucun Nubito ne tourne. Démarrez-en un avec «&#xa0;nubito --headless&#xa0;», ou ouvrez sa fenêtre.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito a refusé la commande.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nubito n’a pas pu être démarré&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito a été démarré, mais sa fenêtre n’a jamais répondu.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nubito n’a pas pu être démarré sans fenêtre.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito a répondu avec une liste illisible.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une adresse web.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>On ne peut raccourcir le son que d’un seul fichier à la fois.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>La liste dans %1 est illisible.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Aucun élément n’a l’ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito s’est arrêté, ces éléments ne se termineront donc pas.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>On ne peut raccourcir qu’une seule vidéo à la fois, pas une playlist.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour logicielle</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Une nouvelle version de Nubito est disponible.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 est disponible&#x202f;; vous avez la version %2. Voulez-vous la télécharger maintenant&#x202f;?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notes de version</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>La recherche de mises à jour a été interrompue. Réessayez.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Le serveur de mises à jour a répondu par une erreur (HTTP %1). Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Le serveur de mises à jour a mis trop de temps à répondre. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito n’a pas pu joindre le serveur de mises à jour. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Les informations de mise à jour du serveur n’ont pas pu être lues. Réessayez plus tard.</translation>
    </message>
</context>
</TS>
