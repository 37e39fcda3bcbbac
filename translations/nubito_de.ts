<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Datei öffnen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Über Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Über Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Video und Audio auf Ihrem Computer speichern und umwandeln.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Aus dem Web: Fügen Sie einen Link von YouTube oder einer anderen Website ein, wählen Sie eine Qualität von 360p bis 4K oder nur den Ton, und Nubito lädt das Video oder den Ton herunter und speichert es auf Ihrem Computer, auch Playlists und Untertitel.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Von Ihrem Computer: Ziehen Sie eine Video- oder Audiodatei hierher, um den Ton zu extrahieren, das Format zu ändern, sie zu kürzen, die Lautstärke anzugleichen oder ein Video zu verkleinern.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Kostenlos nutzen und weitergeben.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Beruht auf freien Open-Source-Werkzeugen:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Steht in keiner Verbindung zu YouTube oder Google. Bitte laden Sie nur Videos herunter, die Sie speichern dürfen.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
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
        <translation>Aufruf: nubito [LINK|FILE…]
       nubito BEFEHL [OPTION…] [ARGUMENT…]

Ohne Befehl öffnet Nubito sein Fenster oder übergibt die Links und Dateien an das
laufende Nubito.

Befehle:
  add LINK…            Downloads von Weblinks einreihen.
  convert FILE…        Umwandlungen von Video- und Audiodateien einreihen.
  list                 Die Downloads und Umwandlungen anzeigen.
  pause ID…|--all      Einträge anhalten.
  resume ID…|--all     Einträge fortsetzen.
  remove ID…|--all     Einträge aus der Liste nehmen; fertige Dateien bleiben.
  clear-finished       Die fertigen Einträge aus der Liste nehmen.
  wait [ID…]           Einträge verfolgen, bis sie enden.

Optionen:
  --headless           Die Warteschlange ohne Fenster ausführen.
  -h, --help           Diese Hilfe anzeigen, mit einem Befehl dessen Hilfe.
  --version            Die Version von Nubito anzeigen.

Die Befehle sprechen mit dem laufenden Nubito, mit oder ohne Fenster. Läuft
keines, starten add und convert eines ohne Fenster, und list liest die
gespeicherte Liste. Eine ID kann mit ihren ersten Zeichen angegeben werden.

Rückgabewert: 0, wenn alles gut ging, 1, wenn etwas fehlschlug, 2, wenn ein
Befehl falsch benutzt wurde, 130, wenn wait unterbrochen wurde.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 nimmt nichts danach an, bekam aber „%2“.</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Die Optionen dieses Befehls anzeigen.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Wenn kein Nubito läuft, es mit Fenster starten statt ohne.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Reiht einen Download für jeden Weblink ein.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Die Webadressen der Videos oder Tonaufnahmen.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Was gespeichert wird: %1. Ohne Angabe das im Fenster gewählte Format.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Auch die Untertitel speichern (nicht bei Ton).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Die ganze Playlist hinter jedem Link speichern.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Reiht eine Umwandlung für jede Video- oder Audiodatei ein.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Die Video- und Audiodateien.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Was erstellt wird: %1. Ohne Angabe das im Fenster gewählte Format.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Den Ton ab dieser Zeit behalten, etwa 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Den Ton bis zu dieser Zeit behalten, etwa 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Die Lautstärke angleichen.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Zeigt die Downloads und Umwandlungen, die neuesten zuerst.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Die Einträge als ein JSON-Array ausgeben, in der Form der gespeicherten Liste.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Hält Einträge an.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Setzt Einträge fort.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Nimmt Einträge aus der Liste; fertige Dateien bleiben auf dem Datenträger.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Die IDs der Einträge, wie nubito list sie zeigt, oder ihre Anfänge.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Jeder Eintrag der Liste.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Nimmt die fertigen Einträge aus der Liste.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Verfolgt Einträge (ohne IDs die wartenden und laufenden), bis sie enden. Endet mit 0, wenn alle fertig wurden, mit 1, wenn einer fehlschlug, angehalten oder entfernt wurde.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>„%1“ ist kein Format für Links. Wählen Sie eines von: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>„%1“ ist kein Format für Dateien. Wählen Sie eines von: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add braucht mindestens einen Link.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert braucht mindestens eine Datei.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 braucht die IDs von Einträgen oder --all, aber nicht beides.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 nimmt keine Argumente an, bekam aber „%2“.</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Das Video ab dieser Zeit speichern, etwa 1:30 (ein Link).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Das Video bis zu dieser Zeit speichern, etwa 2:45 (ein Link).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>%1-fache Geschwindigkeit</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Die Originaldatei wurde verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Der Ton konnte nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Das Video konnte nicht verkleinert werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Der Ton konnte nicht umgewandelt werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Das Video konnte nicht verkleinert werden: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Fertig · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (vorher %1)</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito wird noch eingerichtet. Warten Sie, bis das abgeschlossen ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Der Ton konnte nicht umgewandelt werden: Das Ergebnis enthält keinen Ton.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Das Video konnte nicht verkleinert werden: Das Ergebnis enthält kein Video.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Das Ende muss nach dem Anfang liegen.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Der Anfang liegt hinter dem Ende der Datei (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Dieses Video ist schon klein. Eine verkleinerte Kopie wurde größer, daher hat Nubito nur das Original behalten.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · konnte nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Video und Audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Video und Audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>das Wayland-Plattformmodul von Qt ist nicht installiert (Paket qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>das Qt-Plattformmodul „%1“ ist nicht installiert</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>es ist keine X11-Anzeige festgelegt (die Variable DISPLAY ist leer)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>auf „%1“ antwortet kein Wayland-Compositor</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>auf „%1“ antwortet kein X11-Server</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito kann sein Fenster nicht öffnen: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Die Download-Engine ist noch nicht installiert. Warten Sie, bis die Einrichtung abgeschlossen ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>Video %1 von %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Neuer Versuch (%1 von 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Fertig</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Fertig · %n Video</numerusform>
            <numerusform>Fertig · %n Videos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Fertig · %n Video</numerusform>
            <numerusform>Fertig · %n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · einige waren nicht verfügbar</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Fertig · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Versuchen Sie es unter Einstellungen → Anmeldung.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Der Download endete, ohne eine Datei zu speichern.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Der Download ist beendet, aber die Datei fehlt.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp hat mehr als einen Dateinamen geantwortet.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Die Website hat statt des Tons eine Webseite gesendet.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Die Website hat statt des Videos eine Webseite gesendet.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Die Website hat statt des Tons Text gesendet.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Die Website hat statt des Videos Text gesendet.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Die Website hat eine Datei gesendet, die weder Video noch Ton ist.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · konnte nicht geprüft werden</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Fortschritt der Einrichtung</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Nubito wird eingerichtet (einmalig, etwa 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Die Werkzeuge erneut einrichten</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Wenn eine Firewall wie OpenSnitch wegen yt-dlp nachfragt, ist das normal. [Warum?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Nubito konnte %1 nicht herunterladen. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 hat die Prüfsummenkontrolle nicht bestanden und wurde daher nicht installiert.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 ist nicht von den Entwicklern signiert und wurde daher nicht installiert.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Das Entpacken von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Etwas ist schiefgelaufen.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat das Zeitlimit überschritten.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Die Installation wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito braucht ffmpeg und ffprobe aus Ihrem System. Installieren Sie das Paket ffmpeg mit Ihrer Paketverwaltung und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Der Ordner %1 für die Installation konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>yt-dlp wird heruntergeladen (1 von 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>die yt-dlp-Prüfsummen</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Die JavaScript-Laufzeit wird heruntergeladen (2 von 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>die deno-Prüfsumme</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>%1 wird heruntergeladen (%2 von 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>%1 konnte nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>%1 konnte nicht ausführbar gemacht werden.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Die Verbindung wurde geschlossen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Nubito konnte %1 nicht herunterladen: Die Daten kamen zu langsam, daher wurde der Vorgang abgebrochen. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Nubito konnte %1 nicht herunterladen: Es dauerte zu lange, daher wurde der Vorgang abgebrochen. Prüfen Sie Ihre Internetverbindung.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>In %1 ist nicht genug Speicherplatz frei, um %2 zu installieren. Geben Sie Speicherplatz frei und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito darf nicht in %1 schreiben und konnte %2 daher nicht installieren.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Noch nicht installiert</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (System)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp hat mehr als eine Version geantwortet. Aktualisieren Sie es oder installieren Sie es neu.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Video und Audio speichern oder umwandeln</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Fügen Sie einen Link von YouTube oder einer anderen Website ein, und Nubito lädt das Video oder nur den Ton herunter und speichert es auf Ihrem Computer.

Oder ziehen Sie eine Video- oder Audiodatei hierher, um den Ton zu extrahieren, das Format zu ändern, sie zu kürzen oder ein Video zu verkleinern.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  entfernt</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Die Liste ist leer.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>ZUSTAND</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>FORTSCHRITT</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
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
        <translation>Die gewählten Dateien in dieses Format umwandeln (Eingabetaste)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Speichert eine kleinere MP4-Kopie. Das Originalvideo bleibt unverändert.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Ton umwandeln</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Nur den Ton behalten</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Video verkleinern</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>„%1“ lässt den Ton genau so, wie er ist: am schnellsten und ohne Qualitätsverlust.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito wird noch eingerichtet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Video- oder Audiodateien zum Umwandeln wählen</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n Datei · jede wird als eigene Datei gespeichert</numerusform>
            <numerusform>%n Dateien · jede wird als eigene Datei gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Video auf diesem Computer</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Audio auf diesem Computer</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>%1-Audio</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Geben Sie Zeiten in Minuten und Sekunden ein, etwa 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Das Ende muss nach dem Anfang liegen.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Der Anfang liegt hinter dem Ende der Datei (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Den Ordner wählen, in dem Downloads gespeichert werden</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Fertige entfernen</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Die fertigen Einträge aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Wird neben dem Original gespeichert</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Speicherort: %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito wird beendet.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>„%1“ wurde nicht geöffnet: Nubito läuft ohne Fenster. „nubito add“ reiht einen Link ein.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito läuft bereits; seine Warteschlange ist die, die läuft.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito läuft ohne Fenster. „nubito add“ reiht einen Link ein, „nubito list“ zeigt die Liste; Strg+C hält an, was läuft, und beendet Nubito.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito läuft, ist aber nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Es wurde zu viel auf einmal übergeben.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito läuft, war aber zu beschäftigt, um zu antworten.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito läuft, hat die Verbindung aber ohne Antwort beendet.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito läuft, hat aber nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>Die Anfrage wurde nicht verstanden.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Dieses Nubito hat ein Fenster; es bleibt.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>„%1“ ist kein Format für Links.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>„%1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>„%1“ ist kein Format für Dateien.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Nur der Ton einer einzelnen Datei kann gekürzt werden.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito wird noch eingerichtet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>„%1“ ist keine ID eines Eintrags.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Mehr als ein Eintrag hat eine ID, die mit %1 beginnt; geben Sie mehr davon an.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Kein Eintrag hat die ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Es lässt sich immer nur ein Video kürzen, keine Playlist.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Der Link „%1“ enthält ein Steuerzeichen, das kein Link enthalten kann; er wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Der Link „%1“ ist länger, als Nubito annimmt (%2 Zeichen); er wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Der Dateiname „%1“ ist länger, als Nubito annimmt (%2 Zeichen); die Datei wird nicht geöffnet.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Angehalten – zum Fortsetzen ▶︎ drücken</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Wartet…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>die Datei ließ sich nicht schreiben</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito konnte die Liste nicht speichern (%1). Bei jeder Änderung versucht es das erneut.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Angehalten · Fortsetzen beginnt den Abschnitt von vorn</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Angehalten – ▶︎ drücken, um den Abschnitt neu zu beginnen</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Downloads und Umwandlungen</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Audio extrahieren…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Original anzeigen</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Erneut umwandeln…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Erneut herunterladen</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Audio extrahieren</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner anzeigen</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Kleineres Video · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>gekürzt von %1 bis %2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>Lautstärke angeglichen</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · Playlist</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Fortschritt</translation>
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
        <translation>%1 konnte nicht gestartet werden (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Wie %1 geendet hat, ließ sich nicht feststellen (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 endete mit einer Meldung, die sich nicht lesen lässt.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n Eintrag wird heruntergeladen</numerusform>
            <numerusform>%n Einträge werden heruntergeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>%n Eintrag wird heruntergeladen</numerusform>
            <numerusform>%n Einträge werden heruntergeladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n Datei wird umgewandelt</numerusform>
            <numerusform>%n Dateien werden umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n Datei wird umgewandelt</numerusform>
            <numerusform>%n Dateien werden umgewandelt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>%n Eintrag wird heruntergeladen und umgewandelt</numerusform>
            <numerusform>%n Einträge werden heruntergeladen und umgewandelt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Das Fenstermodul von Nubito fehlt: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Das Fenstermodul von Nubito kann nicht geladen werden: %1.</translation>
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
        <translation>Link einfügen oder Video-/Audiodatei ablegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Einen Link einfügen oder eine Video- oder Audiodatei, die Sie in der Dateiverwaltung kopiert haben</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Eine Video- oder Audiodatei auf diesem Computer zum Umwandeln wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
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
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Ganze Playlist</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Im gewählten Format herunterladen (Eingabetaste)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Dieser Link konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>Die Beschreibung dieses Links ist zu groß zum Lesen.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Nur einen Teil des Videos herunterladen. Zeiten in Minuten und Sekunden, etwa 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Über Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Diese Datei enthält kein Video, das sich verkleinern ließe.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Diese Datei enthält keinen Ton, der sich extrahieren ließe.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Das Lesen dieser Datei hat zu lange gedauert. Vielleicht liegt sie auf einem Laufwerk, das nicht antwortet.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>Die Beschreibung dieser Datei ist zu groß zum Lesen. Vielleicht ist sie beschädigt.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Diese Datei konnte nicht gelesen werden. Möglicherweise ist es keine Video- oder Audiodatei.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Über Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>„%1“ ist weder ein Link noch eine Datei und wird ignoriert.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Die Einstellungsdatei „%1“ ist keine gewöhnliche Datei. Nubito startet daher mit den Standardeinstellungen und behält Änderungen nur bis zum Beenden.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n Video</numerusform>
            <numerusform>Playlist · %n Videos</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>bis %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · beste verfügbare Qualität</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3-Audio</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>M4A-Audio</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Original-Audio (ohne Neukodierung)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Kleineres Video · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Kleineres Video · 720p (am kleinsten)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (unkomprimiert)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (verlustfrei, kleiner als WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Beste</translation>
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
        <translation>Es laufen noch Downloads</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Wenn Sie beenden, werden sie angehalten. Sie können sie beim nächsten Start von Nubito fortsetzen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Ziehen Sie dies in die Lesezeichenleiste Ihres Browsers</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Browser</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Jedes Mal fragen, wo gespeichert wird</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Umgewandelte Dateien neben dem Original speichern</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Kopierte YouTube-Links automatisch einsetzen</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Benachrichtigen, wenn Einträge fertig sind</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Umgewandelte Dateien sind der Ton oder die kleinere Kopie, die Sie aus einer Datei auf diesem Computer erstellen. Alles andere kommt in den Download-Ordner.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Sprachcodes, durch Kommas getrennt, z. B. en oder en,fr. Werden als .vtt neben dem Video gespeichert.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>YouTube-Anmeldung übernehmen von</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Keinem Browser</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Nur für altersbeschränkte, private oder Mitgliedern vorbehaltene Videos nötig. Nubito nutzt dann die YouTube-Anmeldung dieses Browsers.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Browser-Schaltfläche</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Ziehen Sie dies in die Lesezeichenleiste Ihres Browsers:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Bookmarklet-Code kopieren</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>Klicken Sie auf einer beliebigen YouTube-Seite auf das Lesezeichen, um das Video an Nubito zu senden. Falls das Ziehen nicht klappt, legen Sie ein neues Lesezeichen an und fügen Sie den kopierten Code als Adresse ein.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>App-Aktualisierungen</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Automatisch nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Download-Engine</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Jede Woche automatisch aktualisieren</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Engine neu installieren</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp ist das freie Werkzeug, das die Downloads erledigt. Eine Firewall wie OpenSnitch fragt womöglich danach. Es verbindet sich mit GitHub für eigene Aktualisierungen und mit den Websites, von denen Sie speichern. &lt;a href=&quot;%1&quot;&gt;Mehr dazu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Zuletzt geprüft: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Einmal pro Woche fragt Nubito bei %1 nach, ob es eine neuere Version gibt. Dabei wird nichts über Sie oder Ihre Downloads übermittelt.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Wird aktualisiert…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (Build %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>gerade eben</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>in %n Sekunde</numerusform>
            <numerusform>in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>in %n Sekunde</numerusform>
            <numerusform>in %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>in %n Tag</numerusform>
            <numerusform>in %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>morgen</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>in %n Woche</numerusform>
            <numerusform>in %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>nächste Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>in %n Monat</numerusform>
            <numerusform>in %n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>nächsten Monat</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>in %n Jahr</numerusform>
            <numerusform>in %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>nächstes Jahr</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Teile gleichzeitig</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Einträge gleichzeitig</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Download-Geschwindigkeit begrenzen</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Geschwindigkeitsgrenze</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Einheit der Geschwindigkeitsgrenze</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Ein gestreamtes Video kommt in Teilen, und jeder Download holt so viele davon gleichzeitig; eine einfache Datei kommt am Stück. „Einträge gleichzeitig“ ist die Zahl der Downloads und Umwandlungen, die nebeneinander laufen; ein kleinerer Wert lässt die laufenden erst fertig werden. Eine Geschwindigkeitsgrenze hält jeden Download unter diesem Wert und holt die Teile eines gestreamten Videos dann einzeln.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Computer wach halten, solange Einträge laufen</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito kann den Ordner %1 nicht anlegen.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>Der Ordner %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Der Ordner %1 ist für andere Benutzer zugänglich.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Ein anderer Start von Nubito ist noch im Gange.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito läuft bereits, ist aber nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito läuft bereits, hat aber nicht geantwortet.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito kann nicht auf spätere Starts warten: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Nicht weitergegeben wurden: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito läuft bereits, ist aber nicht erreichbar.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Dieser Start ändert nichts.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Spätere Starts von Nubito können diesen nicht erreichen.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito läuft bereits, war aber zu beschäftigt, um zu antworten.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Dieses Nubito kann keine Befehle beantworten.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Lautstärke angleichen</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Gleicht leise und laute Stellen an, auf ein angenehmes Niveau. Der Ton wird neu kodiert.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Kürzen</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Nur einen Teil des Tons behalten. Zeiten in Minuten und Sekunden, etwa 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>von</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Anfang des Ausschnitts</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>bis</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Ende des Ausschnitts</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>Ende</translation>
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
        <translation>Geben Sie die Geschwindigkeit in Ziffern an, mindestens 1 KB/s, zum Beispiel %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>In Arbeit</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 ist die neueste Version.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito konnte nicht nach Aktualisierungen suchen.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Hier speichern</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>„nubito --help“ nennt die Befehle und ihre Optionen.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>fertig</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Es läuft kein Nubito. Starten Sie eines mit „nubito --headless“ oder öffnen Sie sein Fenster.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito hat den Befehl abgelehnt.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nubito konnte nicht gestartet werden: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito wurde gestartet, aber sein Fenster hat nie geantwortet.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nubito konnte nicht ohne Fenster gestartet werden.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito hat mit einer Liste geantwortet, die sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>„%1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Nur der Ton einer einzelnen Datei kann gekürzt werden.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>Die Liste in %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Kein Eintrag hat die ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito wurde beendet, daher werden diese Einträge nicht mehr fertig.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Es lässt sich immer nur ein Video kürzen, keine Playlist.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Eine neue Version von Nubito ist verfügbar.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 ist verfügbar; Sie haben %2. Möchten Sie die neue Version jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Die Suche nach Aktualisierungen wurde unterbrochen. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Der Aktualisierungsserver hat mit einem Fehler geantwortet (HTTP %1). Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Der Aktualisierungsserver hat zu lange nicht geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito konnte den Aktualisierungsserver nicht erreichen. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Die Aktualisierungsinformationen des Servers konnten nicht gelesen werden. Versuchen Sie es später erneut.</translation>
    </message>
</context>
</TS>
