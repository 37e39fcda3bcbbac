<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Apri file…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Informazioni su Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Informazioni su Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Salva e converti video e audio sul tuo computer.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Dal web: incolla un link da YouTube o da un altro sito, scegli una qualità da 360p fino a 4K o solo l’audio, e Nubito lo estrae e lo salva sul tuo computer, comprese playlist e sottotitoli.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Dal tuo computer: trascina un file video o audio per estrarne l’audio, cambiarne il formato, tagliarlo, uniformarne il volume o rimpicciolire un video.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Puoi usarlo e condividerlo gratuitamente.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Basato su strumenti liberi e open source:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Non affiliato a YouTube né a Google. Scarica solo video che hai il permesso di salvare.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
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
        <translation>Uso: nubito [LINK|FILE…]
     nubito COMANDO [OPZIONE…] [ARGOMENTO…]

Senza un comando, Nubito apre la sua finestra, oppure passa i link e i file al
Nubito in esecuzione.

Comandi:
  add LINK…            Mette in coda i download di link web.
  convert FILE…        Mette in coda le conversioni di file video e audio.
  list                 Mostra i download e le conversioni.
  pause ID…|--all      Mette in pausa elementi.
  resume ID…|--all     Riprende elementi.
  remove ID…|--all     Toglie elementi dall’elenco; i file completati restano.
  clear-finished       Toglie dall’elenco gli elementi completati.
  wait [ID…]           Segue elementi finché non finiscono.

Opzioni:
  --headless           Esegue la coda senza finestra.
  -h, --help           Mostra questo aiuto, o quello di un comando.
  --version            Mostra la versione di Nubito.

I comandi parlano con il Nubito in esecuzione, con o senza finestra. Se non ce
n’è nessuno, add e convert ne avviano uno senza finestra, e list legge l’elenco
salvato. Un ID si può indicare con i suoi primi caratteri.

Stato di uscita: 0 se è andato tutto bene, 1 se qualcosa non è riuscito, 2 se un
comando è stato usato male, 130 se wait è stato interrotto.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 non accetta nulla dopo di sé, ma ha ricevuto «%2».</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Mostra le opzioni di questo comando.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Se non è in esecuzione nessun Nubito, avvialo con la finestra invece che senza.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Mette in coda un download per ogni link web.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Gli indirizzi web dei video o dei suoni.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Cosa salvare: %1. Senza, il formato scelto nella finestra.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Salva anche i sottotitoli (non per l’audio).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Salva l’intera playlist dietro ogni link.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Mette in coda una conversione per ogni file video o audio.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>I file video e audio.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Cosa creare: %1. Senza, il formato scelto nella finestra.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Tieni l’audio da questo momento in poi, per esempio 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Tieni l’audio fino a questo momento, per esempio 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Uniforma il volume.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Mostra i download e le conversioni, dai più recenti.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Stampa gli elementi come un unico array JSON, nella forma dell’elenco salvato.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Mette in pausa elementi.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Riprende elementi.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Toglie elementi dall’elenco; i file completati restano sul disco.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Gli ID degli elementi, come li mostra nubito list, o il loro inizio.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Tutti gli elementi dell’elenco.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Toglie dall’elenco gli elementi completati.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Segue elementi (senza ID, quelli in attesa o in corso) finché non finiscono. Esce con 0 se sono tutti completati, 1 se uno non è riuscito, è stato messo in pausa o tolto.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 si può indicare una sola volta.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>«%1» non è un formato per i link. Scegline uno tra: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>«%1» non è un formato per i file. Scegline uno tra: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add richiede almeno un link.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert richiede almeno un file.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 richiede gli ID degli elementi, oppure --all, ma non entrambi.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 non accetta argomenti, ma ha ricevuto «%2».</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Salva il video da questo momento in poi, per esempio 1:30 (un solo link).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Salva il video fino a questo momento, per esempio 2:45 (un solo link).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>velocità %1×</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Il file originale è stato spostato o eliminato.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Impossibile convertire l’audio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Impossibile rimpicciolire il video.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Impossibile convertire l’audio: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Impossibile rimpicciolire il video: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Completato · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (prima %1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Impossibile convertire l’audio: il risultato non contiene audio.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Impossibile rimpicciolire il video: il risultato non contiene video.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito è ancora in fase di configurazione. Attendi che finisca, poi riprova.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>La fine deve essere dopo l’inizio.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>L’inizio è oltre la fine del file (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Questo video è già piccolo. Una copia rimpicciolita è risultata più grande, quindi Nubito ha mantenuto solo l’originale.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · non è stato possibile verificarlo</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Video e audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Video e audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Scegli una cartella</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>il plugin di piattaforma Wayland di Qt non è installato (il pacchetto qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>il plugin di piattaforma Qt «%1» non è installato</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>nessun display X11 è impostato (la variabile DISPLAY è vuota)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>nessun compositor Wayland risponde su «%1»</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>nessun server X11 risponde su «%1»</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito non riesce ad aprire la sua finestra: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Il motore di download non è ancora installato. Attendi la fine della configurazione, poi riprova.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Avvio…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>mancano %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>video %1 di %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Nuovo tentativo (%1 di 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download non riuscito.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Completato</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Completato · %n video</numerusform>
            <numerusform>Completato · %n video</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Completato · %n video</numerusform>
            <numerusform>Completato · %n video</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · alcuni non erano disponibili</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Completato · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Prova in Impostazioni → Accesso.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Il download è terminato senza salvare alcun file.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Il download è terminato, ma il file non è stato trovato.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>fine</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 salvati</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp ha risposto con più di un nome di file.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Il sito ha inviato una pagina web invece dell’audio.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Il sito ha inviato una pagina web invece del video.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Il sito ha inviato del testo invece dell’audio.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Il sito ha inviato del testo invece del video.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Il sito ha inviato un file che non è né video né audio.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · non è stato possibile verificarlo</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Avanzamento della configurazione</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Configurazione di Nubito (una sola volta, circa 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Configura di nuovo gli strumenti</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Se un firewall come OpenSnitch chiede informazioni su yt-dlp, è normale. [Perché?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Impossibile scaricare %1. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 non ha superato la verifica del checksum, quindi non è stato installato.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 non è firmato dai suoi sviluppatori, quindi non è stato installato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Impossibile decomprimere %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Qualcosa è andato storto.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>La richiesta è scaduta.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>L’installazione è stata interrotta.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito ha bisogno di ffmpeg e ffprobe del sistema. Installa il pacchetto ffmpeg con il gestore di pacchetti, poi riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Impossibile creare la cartella %1 per l’installazione.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Download di yt-dlp (1 di 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>i checksum di yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Download del runtime JavaScript (2 di 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>il checksum di deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Download di %1 (%2 di 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Completamento…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Impossibile rendere eseguibile %1.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>La connessione è stata chiusa.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Impossibile scaricare %1: i dati arrivavano troppo lentamente, quindi il download è stato interrotto. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Impossibile scaricare %1: ci voleva troppo tempo, quindi il download è stato interrotto. Controlla la connessione a Internet.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Non c’è abbastanza spazio libero in %1 per installare %2. Libera un po’ di spazio, poi riprova.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito non ha il permesso di scrivere in %1, quindi non ha potuto installare %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Non ancora installato</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (di sistema)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp ha risposto con più di una versione. Aggiornalo o installalo di nuovo.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Salva o converti video e audio</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Incolla un link da YouTube o da un altro sito, e Nubito estrae il video, o solo l’audio, e lo salva sul tuo computer.

Oppure trascina un file video o audio per estrarne l’audio, cambiarne il formato, tagliarlo o rimpicciolire un video.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  tolto</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>L’elenco è vuoto.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>STATO</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>AVANZAMENTO</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITOLO</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>Converti i file scelti in questo formato (Invio)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Rimpicciolisci</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Salva una copia MP4 più piccola. Il video originale non viene modificato.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Converti l’audio</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Mantieni solo l’audio</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Rimpicciolisci il video</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>«%1» lascia l’audio esattamente com’è: è il più veloce, senza alcuna perdita di qualità.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito è ancora in fase di configurazione. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Scegli i file video o audio da convertire</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Scegli</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n file · ognuno viene salvato come file a sé</numerusform>
            <numerusform>%n file · ognuno viene salvato come file a sé</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Video su questo computer</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Audio su questo computer</translation>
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
        <translation>Inserisci i tempi in minuti e secondi, ad esempio 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>La fine deve essere dopo l’inizio.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>L’inizio è oltre la fine del file (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Scegli la cartella in cui salvare i download</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Rimuovi completati</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Rimuovi dall’elenco le voci completate</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Salvataggio accanto all’originale</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Salvataggio in %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito sta terminando.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>«%1» non è stato aperto: Nubito è senza finestra. «nubito add» mette in coda un link.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito è già in esecuzione; la sua coda è quella che procede.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito è in esecuzione senza finestra. «nubito add» mette in coda un link, «nubito list» mostra l’elenco; Ctrl+C mette in pausa ciò che è in corso e chiude Nubito.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito è in esecuzione ma non è raggiungibile: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>È stato passato troppo in una volta.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito è in esecuzione ma era troppo occupato per rispondere.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito è in esecuzione ma ha chiuso la connessione senza rispondere.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito è in esecuzione ma non ha risposto.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>La richiesta non è stata capita.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Questo Nubito ha una finestra; resta aperto.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>«%1» non è un formato per i link.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» non è un indirizzo web.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>«%1» non è un formato per i file.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Si può tagliare l’audio di un solo file alla volta.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» non è un file.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito è ancora in fase di configurazione. Riprova tra poco.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>«%1» non è l’ID di nessun elemento.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Più di un elemento ha un ID che inizia con %1; indicane una parte più lunga.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Nessun elemento ha l’ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Si può tagliare un solo video alla volta, non una playlist.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Il link «%1» contiene un carattere di controllo, che nessun link può contenere; non viene aperto.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Il link «%1» è più lungo di quanto Nubito accetti (%2 caratteri); non viene aperto.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Il nome del file «%1» è più lungo di quanto Nubito accetti (%2 caratteri); il file non viene aperto.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>In pausa — premi ▶︎ per riprendere</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>non è stato possibile scrivere il file</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito non è riuscito a salvare l’elenco (%1). Riproverà a ogni modifica.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>In pausa · riprendendo, il tratto ricomincia da capo</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>In pausa — premi ▶︎ per ricominciare il tratto</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Download e conversioni</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Estrai audio…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostra originale</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Converti di nuovo…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copia link</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Scarica di nuovo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Rimuovi dall’elenco</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Estrai audio</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostra nella cartella</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Rimuovi dall’elenco</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Video ridotto · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>tagliato: %1–%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>fine</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>volume uniformato</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · playlist</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>ItemStatus</name>
    <message>
        <source>%1%</source>
        <extracomment>How much of an entry is done, such as &quot;45%&quot;; the sign&apos;s place and spacing are the language&apos;s</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Couldn&apos;t start %1 (%2).</source>
        <translation>Impossibile avviare %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Impossibile sapere come è terminato %1 (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 è terminato con un messaggio illeggibile.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Download di %n elemento</numerusform>
            <numerusform>Download di %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Download di %n elemento</numerusform>
            <numerusform>Download di %n elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Conversione di %n file</numerusform>
            <numerusform>Conversione di %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Conversione di %n file</numerusform>
            <numerusform>Conversione di %n file</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Download e conversione di %n elemento</numerusform>
            <numerusform>Download e conversione di %n elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Manca il modulo della finestra di Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Impossibile caricare il modulo della finestra di Nubito: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Incolla un link o trascina un file video o audio</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Incolla un link, o un file video o audio copiato nel gestore file</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Scegli file…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Scegli un file video o audio di questo computer da convertire</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n file</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Intera playlist</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Scarica nel formato scelto (Invio)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Impossibile leggere il link.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>La descrizione di quel link è troppo grande per essere letta.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Scarica solo una parte del video. I tempi sono in minuti e secondi, per esempio 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Informazioni su Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Questo file non contiene video da rimpicciolire.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Questo file non contiene audio da estrarre.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>La lettura del file ha richiesto troppo tempo. Potrebbe trovarsi su un’unità che non risponde.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>La descrizione del file è troppo grande per essere letta. Il file potrebbe essere danneggiato.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Impossibile leggere il file. Potrebbe non essere un video o un audio.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Informazioni su Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>“%1” non è né un link né un file; viene ignorato.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Il file delle impostazioni «%1» non è un file normale, quindi Nubito si avvia con le impostazioni predefinite e conserva le modifiche solo fino alla chiusura.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n video</numerusform>
            <numerusform>Playlist · %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>fino a %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · qualità migliore disponibile</translation>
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
        <translation>Audio originale (senza ricodifica)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Video ridotto · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Video ridotto · 720p (il più piccolo)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (non compresso)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (senza perdita, più piccolo di WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Migliore</translation>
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
        <translation>Ci sono ancora download in corso</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Se esci, verranno messi in pausa. Potrai riprenderli alla prossima apertura di Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Trascina questo nella barra dei segnalibri del browser</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Salvataggio</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Cartella dei download</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Chiedi ogni volta dove salvare</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Salva i file convertiti accanto all’originale</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Inserisci automaticamente i link di YouTube copiati negli appunti</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Notifica quando le voci sono completate</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>I file convertiti sono l’audio o la copia ridotta che crei da un file di questo computer. Altrimenti finiscono nella cartella dei download.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sottotitoli</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Codici lingua separati da virgole, ad esempio it o it,en. Salvati come .vtt accanto al video.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Usa l’accesso a YouTube da</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Serve solo per i video con limiti di età, privati o riservati ai membri. Nubito usa l’accesso a YouTube di quel browser.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Pulsante per il browser</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Trascina questo nella barra dei segnalibri del browser:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Copia codice del bookmarklet</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>In qualsiasi pagina di YouTube, fai clic sul segnalibro per inviare il video a Nubito. Se il trascinamento non funziona, crea un nuovo segnalibro e incolla il codice copiato come indirizzo.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Aggiornamenti dell’app</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Controlla automaticamente se ci sono nuove versioni</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motore di download</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Aggiorna automaticamente ogni settimana</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aggiorna ora</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Reinstalla motore</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp è lo strumento libero che si occupa dei download. Un firewall come OpenSnitch potrebbe chiedere informazioni su di esso. Si collega a GitHub per i propri aggiornamenti e ai siti da cui salvi. &lt;a href=&quot;%1&quot;&gt;Ulteriori informazioni&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Una volta alla settimana Nubito chiede a %1 se c’è una versione più recente. Non viene inviato nulla su di te o sui tuoi download.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aggiornamento…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>proprio ora</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n secondo fa</numerusform>
            <numerusform>%n secondi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>tra %n secondo</numerusform>
            <numerusform>tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>tra %n secondo</numerusform>
            <numerusform>tra %n secondi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>tra %n minuto</numerusform>
            <numerusform>tra %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>tra %n ora</numerusform>
            <numerusform>tra %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>tra %n giorno</numerusform>
            <numerusform>tra %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ieri</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>domani</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n settimana fa</numerusform>
            <numerusform>%n settimane fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>tra %n settimana</numerusform>
            <numerusform>tra %n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la settimana scorsa</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la settimana prossima</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n mese fa</numerusform>
            <numerusform>%n mesi fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>tra %n mese</numerusform>
            <numerusform>tra %n mesi</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>il mese scorso</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>il mese prossimo</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n anno fa</numerusform>
            <numerusform>%n anni fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>tra %n anno</numerusform>
            <numerusform>tra %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>l’anno scorso</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>l’anno prossimo</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Frammenti in parallelo</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Voci in parallelo</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Limita la velocità di download</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite di velocità</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unità del limite di velocità</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Un video in streaming arriva a frammenti, e ogni download ne scarica questo numero alla volta; un file normale arriva intero. “Voci in parallelo” indica quanti download e conversioni vengono eseguiti contemporaneamente; se lo riduci, quelli in corso vengono comunque completati. Un limite di velocità mantiene ogni download sotto la soglia indicata, scaricando i frammenti di un video in streaming uno alla volta.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Tieni acceso il computer mentre ci sono elementi in corso</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito non riesce a creare la cartella %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 non è una cartella.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>La cartella %1 appartiene a un altro utente.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>La cartella %1 è accessibile ad altri utenti.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Un altro avvio di Nubito è ancora in corso.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito è già in esecuzione ma non è raggiungibile: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito è già in esecuzione ma non ha risposto.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito non può restare in ascolto degli avvii successivi: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Non sono stati passati: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito è già in esecuzione ma non è raggiungibile.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Questo avvio non cambia nulla.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Gli avvii successivi di Nubito non potranno raggiungere questa istanza.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito è già in esecuzione ma era troppo occupato per rispondere.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Questo Nubito non può rispondere ai comandi.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Uniforma il volume</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Avvicina le parti più silenziose e quelle più forti, a un livello confortevole. L’audio viene ricodificato.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Mantieni solo una parte dell’audio. I tempi sono in minuti e secondi, ad esempio 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>da</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Inizio del taglio</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fine del taglio</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>fine</translation>
    </message>
</context>
<context>
    <name>SpeedLimit</name>
    <message>
        <source>MB/s</source>
        <extracomment>Units of a download speed: megabytes and kilobytes a second</extracomment>
        <translation>MB/s</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/s</translation>
    </message>
    <message>
        <source>Write the speed in digits, at least 1 KB/s, for example %1.</source>
        <extracomment>%1 is an example figure, such as 2.5, written with the decimal separator of the person&apos;s own settings</extracomment>
        <translation>Scrivi la velocità in cifre, almeno 1 KB/s, per esempio %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>In corso</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Hai la versione più recente.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 è la versione più recente.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito non è riuscito a controllare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Salva qui</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>«nubito --help» elenca i comandi e le loro opzioni.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in corso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>conversione</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Nessun Nubito è in esecuzione. Avviane uno con «nubito --headless», oppure apri la sua finestra.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito ha rifiutato il comando.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Impossibile avviare Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito è stato avviato, ma la sua finestra non ha mai risposto.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Impossibile avviare Nubito senza finestra.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito ha risposto con un elenco illeggibile.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» non è un indirizzo web.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» non è un file.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Si può tagliare l’audio di un solo file alla volta.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>L’elenco in %1 è illeggibile.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Nessun elemento ha l’ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito è terminato, quindi questi elementi non finiranno.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Si può tagliare un solo video alla volta, non una playlist.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>È disponibile una nuova versione di Nubito.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>È disponibile Nubito %1; tu hai la versione %2. Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Il controllo degli aggiornamenti è stato interrotto. Riprova.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Il server degli aggiornamenti ha risposto con un errore (HTTP %1). Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Il server degli aggiornamenti ha impiegato troppo tempo a rispondere. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito non è riuscito a raggiungere il server degli aggiornamenti. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Impossibile leggere le informazioni di aggiornamento ricevute dal server. Riprova più tardi.</translation>
    </message>
</context>
</TS>
