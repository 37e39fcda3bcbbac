<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Otwórz plik…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>O programie Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>O programie Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Zapisuj i konwertuj wideo oraz dźwięk na swoim komputerze.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Z internetu: wklej link z YouTube lub innej witryny, wybierz jakość od 360p do 4K albo sam dźwięk, a Nubito pobierze materiał i zapisze go na komputerze, łącznie z playlistami i napisami.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Z komputera: upuść plik wideo lub audio, aby wyodrębnić dźwięk, zmienić format, przyciąć go, wyrównać głośność lub zmniejszyć wideo.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Można bezpłatnie używać i udostępniać.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Oparto na wolnych narzędziach o otwartym kodzie źródłowym:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Program nie jest powiązany z YouTube ani Google. Pobieraj tylko filmy, na których zapisanie masz zgodę.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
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
        <translation>Użycie: nubito [LINK|FILE…]
        nubito POLECENIE [OPCJA…] [ARGUMENT…]

Bez polecenia Nubito otwiera swoje okno albo przekazuje linki i pliki do
działającego Nubito.

Polecenia:
  add LINK…            Dodaje do kolejki pobieranie linków.
  convert FILE…        Dodaje do kolejki konwersję plików wideo i audio.
  list                 Pokazuje pobierania i konwersje.
  pause ID…|--all      Wstrzymuje pozycje.
  resume ID…|--all     Wznawia pozycje.
  remove ID…|--all     Usuwa pozycje z listy; gotowe pliki zostają.
  clear-finished       Usuwa z listy ukończone pozycje.
  wait [ID…]           Śledzi pozycje, aż się zakończą.

Opcje:
  --headless           Uruchamia kolejkę bez okna.
  -h, --help           Pokazuje tę pomoc, a z poleceniem jego pomoc.
  --version            Pokazuje wersję Nubito.

Polecenia rozmawiają z działającym Nubito, z oknem lub bez. Gdy żaden nie
działa, add i convert uruchamiają go bez okna, a list czyta zapisaną listę.
ID można podać za pomocą kilku pierwszych znaków.

Kod wyjścia: 0, gdy wszystko się udało, 1, gdy coś się nie powiodło, 2, gdy
polecenie użyto niepoprawnie, 130, gdy przerwano wait.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 nie przyjmuje niczego po sobie, a otrzymało „%2”.</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Pokaż opcje tego polecenia.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Gdy żaden Nubito nie działa, uruchom go z oknem zamiast bez.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Dodaje do kolejki pobieranie każdego linku.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Adresy filmów lub nagrań dźwiękowych.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Co zapisać: %1. Bez tego – format wybrany w oknie.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Zapisz także napisy (nie dla dźwięku).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Zapisz całą playlistę kryjącą się za każdym linkiem.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Dodaje do kolejki konwersję każdego pliku wideo lub audio.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Pliki wideo i audio.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Co utworzyć: %1. Bez tego – format wybrany w oknie.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Zachowaj dźwięk od tego momentu, np. 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Zachowaj dźwięk do tego momentu, np. 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Wyrównaj głośność.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Pokazuje pobierania i konwersje, najnowsze najpierw.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Wypisz pozycje jako jedną tablicę JSON w postaci zapisanej listy.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Wstrzymuje pozycje.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Wznawia pozycje.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Usuwa pozycje z listy; gotowe pliki zostają na dysku.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>ID pozycji, tak jak pokazuje je nubito list, albo ich początki.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Każda pozycja listy.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Usuwa z listy ukończone pozycje.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Śledzi pozycje (bez ID – oczekujące i trwające), aż się zakończą. Kończy z kodem 0, gdy wszystkie się ukończyły, 1, gdy któraś się nie powiodła, została wstrzymana lub usunięta.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 można podać tylko raz.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>„%1” nie jest formatem dla linków. Wybierz jeden z: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>„%1” nie jest formatem dla plików. Wybierz jeden z: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add potrzebuje co najmniej jednego linku.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert potrzebuje co najmniej jednego pliku.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 potrzebuje ID pozycji albo --all, ale nie obu naraz.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 nie przyjmuje argumentów, a otrzymało „%2”.</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Zapisz film od tego momentu, np. 1:30 (jeden link).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Zapisz film do tego momentu, np. 2:45 (jeden link).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>prędkość %1×</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Oryginalny plik został przeniesiony lub usunięty.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Nie udało się przekonwertować dźwięku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Nie udało się zmniejszyć wideo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Nie udało się przekonwertować dźwięku: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Nie udało się zmniejszyć wideo: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Zakończono · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (było %1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Nie udało się przekonwertować dźwięku: wynik nie zawiera dźwięku.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Nie udało się zmniejszyć wideo: wynik nie zawiera wideo.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito jest jeszcze konfigurowany. Poczekaj na zakończenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Koniec musi być później niż początek.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Początek wykracza poza koniec pliku (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>To wideo jest już małe. Zmniejszona kopia okazała się większa, więc Nubito zachował tylko oryginał.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · nie udało się sprawdzić</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Wideo i audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Wideo i audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>wtyczka platformy Wayland dla Qt nie jest zainstalowana (pakiet qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>wtyczka platformy Qt „%1” nie jest zainstalowana</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>nie ustawiono ekranu X11 (zmienna DISPLAY jest pusta)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>żaden kompozytor Wayland nie odpowiada na „%1”</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>żaden serwer X11 nie odpowiada na „%1”</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito nie może otworzyć swojego okna: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Mechanizm pobierania nie jest jeszcze zainstalowany. Poczekaj na zakończenie konfiguracji i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Uruchamianie…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>pozostało %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>film %1 z %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Ponawianie (%1 z 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Pobieranie nie powiodło się.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Zakończono</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Zakończono · %n film</numerusform>
            <numerusform>Zakończono · %n filmy</numerusform>
            <numerusform>Zakończono · %n filmów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Zakończono · %n film</numerusform>
            <numerusform>Zakończono · %n filmy</numerusform>
            <numerusform>Zakończono · %n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · niektóre były niedostępne</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Zakończono · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Spróbuj: Ustawienia → Logowanie.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Pobieranie zakończyło się bez zapisania pliku.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Pobieranie się zakończyło, ale nie ma pobranego pliku.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>koniec</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>zapisano %1</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp odpowiedział czymś więcej niż nazwą pliku.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Witryna przysłała stronę internetową zamiast dźwięku.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Witryna przysłała stronę internetową zamiast filmu.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Witryna przysłała tekst zamiast dźwięku.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Witryna przysłała tekst zamiast filmu.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Witryna przysłała plik, który nie jest ani filmem, ani dźwiękiem.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · nie udało się sprawdzić</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Postęp konfiguracji</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Konfigurowanie Nubito (jednorazowo, około 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Skonfiguruj narzędzia ponownie</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Jeśli zapora sieciowa, np. OpenSnitch, pyta o yt-dlp, jest to normalne. [Dlaczego?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Nie udało się pobrać %1. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 nie przeszedł weryfikacji sumy kontrolnej, więc nie został zainstalowany.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 nie jest podpisany przez twórców, więc nie został zainstalowany.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Nie udało się rozpakować %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Coś poszło nie tak.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>Upłynął limit czasu żądania.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Instalacja została przerwana.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito potrzebuje programów ffmpeg i ffprobe z systemu. Zainstaluj pakiet ffmpeg za pomocą menedżera pakietów i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Nie udało się utworzyć folderu %1 na potrzeby instalacji.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Pobieranie yt-dlp (1 z 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>sumy kontrolne yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Pobieranie środowiska uruchomieniowego JavaScript (2 z 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>sumę kontrolną deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Pobieranie %1 (%2 z 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Kończenie…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Nie udało się umieścić %1 w %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Nie udało się nadać %1 uprawnień do wykonywania.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Połączenie zostało zamknięte.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Nie udało się pobrać %1: dane napływały zbyt wolno, więc pobieranie zostało przerwane. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Nie udało się pobrać %1: trwało to zbyt długo, więc pobieranie zostało przerwane. Sprawdź połączenie z internetem.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>W %1 brakuje wolnego miejsca, aby zainstalować %2. Zwolnij trochę miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito nie ma uprawnień do zapisu w %1, więc nie mógł zainstalować %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Jeszcze nie zainstalowano</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (systemowy)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp odpowiedział czymś więcej niż wersją. Zaktualizuj go albo zainstaluj ponownie.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Zapisuj lub konwertuj wideo i dźwięk</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Wklej link z YouTube lub innej witryny, a Nubito pobierze film albo sam dźwięk i zapisze go na komputerze.

Możesz też upuścić plik wideo lub audio, aby wyodrębnić dźwięk, zmienić format, przyciąć go lub zmniejszyć wideo.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  usunięto</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Lista jest pusta.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>RODZAJ</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>STAN</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>POSTĘP</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TYTUŁ</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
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
        <translation>Konwertuj wybrane pliki do tego formatu (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Zmniejsz</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Wyodrębnij dźwięk</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Zapisuje mniejszą kopię MP4. Oryginalne wideo pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Konwertuj dźwięk</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Zachowaj tylko dźwięk</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Zmniejsz wideo</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>„%1” zostawia dźwięk dokładnie takim, jaki jest: najszybciej i bez żadnej utraty jakości.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito jest jeszcze konfigurowany. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Wybierz pliki wideo lub audio do konwersji</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n plik · każdy zostanie zapisany jako osobny plik</numerusform>
            <numerusform>%n pliki · każdy zostanie zapisany jako osobny plik</numerusform>
            <numerusform>%n plików · każdy zostanie zapisany jako osobny plik</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Wideo na tym komputerze</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Audio na tym komputerze</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>Dźwięk %1</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Podaj czas w minutach i sekundach, np. 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Koniec musi być później niż początek.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Początek wykracza poza koniec pliku (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Wybierz folder, w którym zapisywane są pobrane pliki</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Usuń zakończone</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Usuń zakończone pozycje z listy</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Zapisywanie obok oryginału</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Zapisywanie w %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito kończy działanie.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>Nie otwarto „%1”: Nubito działa bez okna. „nubito add” dodaje link do kolejki.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito już działa; to jego kolejka jest wykonywana.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito działa bez okna. „nubito add” dodaje link do kolejki, „nubito list” pokazuje listę; Ctrl+C wstrzymuje to, co trwa, i kończy działanie.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito działa, ale nie można się z nim połączyć: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Przekazano zbyt wiele naraz.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito działa, ale był zbyt zajęty, by odpowiedzieć.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito działa, ale zamknął połączenie bez odpowiedzi.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito działa, ale nie odpowiedział.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>Nie zrozumiano żądania.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Ten Nubito ma okno; zostaje otwarty.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>„%1” nie jest formatem dla linków.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>„%1” nie jest adresem internetowym.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>„%1” nie jest formatem dla plików.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Naraz można przyciąć dźwięk tylko jednego pliku.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>„%1” nie jest plikiem.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito jest jeszcze konfigurowany. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>„%1” nie jest ID żadnej pozycji.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Więcej niż jedna pozycja ma ID zaczynające się od %1; podaj dłuższy fragment.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Żadna pozycja nie ma ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Naraz można przyciąć tylko jeden film, nie playlistę.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Link „%1” zawiera znak sterujący, którego żaden link nie może zawierać; nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Link „%1” jest dłuższy, niż przyjmuje Nubito (%2 znaków); nie zostanie otwarty.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Nazwa pliku „%1” jest dłuższa, niż przyjmuje Nubito (%2 znaków); plik nie zostanie otwarty.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Wstrzymano — naciśnij ▶︎, aby wznowić</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Oczekiwanie…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>nie udało się zapisać pliku</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito nie może zapisać listy (%1). Spróbuje ponownie przy każdej zmianie.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Wstrzymano · wznowienie zaczyna fragment od nowa</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Wstrzymano — naciśnij ▶︎, aby zacząć fragment od nowa</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Pobieranie i konwersje</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Wyodrębnij dźwięk…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Pokaż oryginał</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Konwertuj ponownie…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Usuń z listy</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Wyodrębnij dźwięk</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Pokaż w folderze</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Usuń z listy</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Mniejsze wideo · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>przycięto: %1–%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>koniec</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>wyrównana głośność</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · playlista</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Postęp</translation>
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
        <translation>Nie udało się uruchomić %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Nie udało się ustalić, jak zakończył się %1 (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 zakończył działanie komunikatem, którego nie można odczytać.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Pobieranie %n pozycji</numerusform>
            <numerusform>Pobieranie %n pozycji</numerusform>
            <numerusform>Pobieranie %n pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Pobieranie %n pozycji</numerusform>
            <numerusform>Pobieranie %n pozycji</numerusform>
            <numerusform>Pobieranie %n pozycji</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Konwertowanie %n pliku</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Konwertowanie %n pliku</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
            <numerusform>Konwertowanie %n plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Pobieranie i konwertowanie %n pozycji</numerusform>
            <numerusform>Pobieranie i konwertowanie %n pozycji</numerusform>
            <numerusform>Pobieranie i konwertowanie %n pozycji</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Brakuje modułu okna Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Nie można wczytać modułu okna Nubito: %1.</translation>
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
        <translation>Wklej link lub upuść plik wideo albo audio</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Wklej link albo plik wideo lub audio skopiowany w menedżerze plików</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Wybierz plik…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Wybierz plik wideo lub audio z tego komputera do konwersji</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n plik</numerusform>
            <numerusform>%n pliki</numerusform>
            <numerusform>%n plików</numerusform>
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
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Cała playlista</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Pobierz w wybranym formacie (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Nie można odczytać tego linku.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>Opis tego linku jest zbyt duży, aby go odczytać.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Pobierz tylko część filmu. Czasy podaje się w minutach i sekundach, np. 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>O programie Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Ten plik nie zawiera wideo, które można by zmniejszyć.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Ten plik nie zawiera dźwięku, który można by wyodrębnić.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Odczyt tego pliku trwał zbyt długo. Może on znajdować się na dysku, który nie odpowiada.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>Opis tego pliku jest zbyt duży, aby go odczytać. Plik może być uszkodzony.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Nie można odczytać tego pliku. Być może nie jest to wideo ani audio.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>O programie Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>„%1” nie jest ani linkiem, ani plikiem; pominięto.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Plik ustawień „%1” nie jest zwykłym plikiem, więc Nubito uruchamia się z ustawieniami domyślnymi i zachowuje zmiany tylko do zamknięcia.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlista · %n film</numerusform>
            <numerusform>Playlista · %n filmy</numerusform>
            <numerusform>Playlista · %n filmów</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>do %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · najlepsza dostępna</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Dźwięk MP3</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>Dźwięk M4A</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Oryginalny dźwięk (bez ponownego kodowania)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Mniejsze wideo · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Mniejsze wideo · 720p (najmniejsze)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (bez kompresji)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (bezstratny, mniejszy niż WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Najlepsza</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Dźwięk</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>Pobieranie nadal trwa</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Jeśli zamkniesz program, zostanie ono wstrzymane. Możesz je wznowić przy następnym uruchomieniu Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Przeciągnij to na pasek zakładek przeglądarki</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Przeglądarka</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualizacje</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Zapisywanie</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Folder pobranych plików</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Za każdym razem pytaj, gdzie zapisać</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Zapisuj przekonwertowane pliki obok oryginału</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Wstawiaj linki YouTube skopiowane do schowka</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Powiadamiaj o zakończeniu pobierania i konwersji</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Przekonwertowane pliki to dźwięk lub mniejsza kopia utworzona z pliku na tym komputerze. W przeciwnym razie trafiają do folderu pobranych plików.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Kody języków rozdzielone przecinkami, np. pl lub pl,en. Zapisywane jako .vtt obok wideo.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Użyj logowania do YouTube z</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Potrzebne tylko w przypadku filmów z ograniczeniem wiekowym, prywatnych lub tylko dla członków. Nubito korzysta z logowania do YouTube w tej przeglądarce.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Przycisk w przeglądarce</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Przeciągnij to na pasek zakładek przeglądarki:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Kopiuj kod bookmarkletu</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>Na dowolnej stronie YouTube kliknij zakładkę, aby wysłać film do Nubito. Jeśli przeciąganie nie działa, utwórz nową zakładkę i wklej skopiowany kod jako jej adres.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Aktualizacje aplikacji</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Automatycznie sprawdzaj dostępność nowych wersji</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Mechanizm pobierania</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Aktualizuj automatycznie co tydzień</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Zaktualizuj teraz</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Przeinstaluj mechanizm</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp to wolne narzędzie, które zajmuje się pobieraniem. Zapora sieciowa, np. OpenSnitch, może o nie pytać. Łączy się z GitHubem, aby pobierać własne aktualizacje, oraz z witrynami, z których zapisujesz. &lt;a href=&quot;%1&quot;&gt;Więcej informacji&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Ostatnie sprawdzenie: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Raz w tygodniu Nubito pyta %1, czy jest dostępna nowsza wersja. Nie są wysyłane żadne informacje o tobie ani o pobranych plikach.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Aktualizowanie…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (kompilacja %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>przed chwilą</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n sekundę temu</numerusform>
            <numerusform>%n sekundy temu</numerusform>
            <numerusform>%n sekund temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n sekundę temu</numerusform>
            <numerusform>%n sekundy temu</numerusform>
            <numerusform>%n sekund temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>za %n sekundę</numerusform>
            <numerusform>za %n sekundy</numerusform>
            <numerusform>za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>za %n sekundę</numerusform>
            <numerusform>za %n sekundy</numerusform>
            <numerusform>za %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n minutę temu</numerusform>
            <numerusform>%n minuty temu</numerusform>
            <numerusform>%n minut temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>za %n minutę</numerusform>
            <numerusform>za %n minuty</numerusform>
            <numerusform>za %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>za %n minutę</numerusform>
            <numerusform>za %n minuty</numerusform>
            <numerusform>za %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n godzinę temu</numerusform>
            <numerusform>%n godziny temu</numerusform>
            <numerusform>%n godzin temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>za %n godzinę</numerusform>
            <numerusform>za %n godziny</numerusform>
            <numerusform>za %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>za %n godzinę</numerusform>
            <numerusform>za %n godziny</numerusform>
            <numerusform>za %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>za %n dzień</numerusform>
            <numerusform>za %n dni</numerusform>
            <numerusform>za %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>wczoraj</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>jutro</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n tydzień temu</numerusform>
            <numerusform>%n tygodnie temu</numerusform>
            <numerusform>%n tygodni temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>za %n tydzień</numerusform>
            <numerusform>za %n tygodnie</numerusform>
            <numerusform>za %n tygodni</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>w zeszłym tygodniu</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>w przyszłym tygodniu</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n miesiąc temu</numerusform>
            <numerusform>%n miesiące temu</numerusform>
            <numerusform>%n miesięcy temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>za %n miesiąc</numerusform>
            <numerusform>za %n miesiące</numerusform>
            <numerusform>za %n miesięcy</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>w zeszłym miesiącu</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>w przyszłym miesiącu</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n rok temu</numerusform>
            <numerusform>%n lata temu</numerusform>
            <numerusform>%n lat temu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>za %n rok</numerusform>
            <numerusform>za %n lata</numerusform>
            <numerusform>za %n lat</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>w zeszłym roku</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>w przyszłym roku</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Równoczesne fragmenty</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Równoczesne pozycje</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Ogranicz prędkość pobierania</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limit prędkości</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Jednostka limitu prędkości</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Wideo strumieniowe przychodzi we fragmentach i przy każdym pobieraniu tyle z nich jest pobieranych jednocześnie; zwykły plik przychodzi w całości. „Równoczesne pozycje” to liczba pobrań i konwersji działających obok siebie; po jej zmniejszeniu już uruchomione dokończą pracę. Limit prędkości utrzymuje każde pobieranie poniżej ustalonej wartości, a fragmenty wideo strumieniowego są wtedy pobierane po jednym.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Nie usypiaj komputera, gdy trwają zadania</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito nie może utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 nie jest folderem.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>Folder %1 należy do innego użytkownika.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Folder %1 jest dostępny dla innych użytkowników.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Inne uruchamianie Nubito jest jeszcze w toku.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito już działa, ale nie można się z nim połączyć: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito już działa, ale nie odpowiedział.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito nie może nasłuchiwać kolejnych uruchomień: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Nie przekazano: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito już działa, ale nie można się z nim połączyć.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> To uruchomienie niczego nie zmienia.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Kolejne uruchomienia Nubito nie będą mogły połączyć się z tą instancją.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito już działa, ale był zbyt zajęty, aby odpowiedzieć.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Ten Nubito nie może odpowiadać na polecenia.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Wyrównaj głośność</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Zbliża do siebie ciche i głośne fragmenty, utrzymując wygodny poziom. Dźwięk jest ponownie kodowany.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Zachowaj tylko część dźwięku. Czas podaje się w minutach i sekundach, np. 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>od</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Początek fragmentu</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>do</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Koniec fragmentu</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>koniec</translation>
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
        <translation>Wpisz prędkość cyframi, co najmniej 1 KB/s, na przykład %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Trwa praca</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Masz najnowszą wersję.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 to najnowsza wersja.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito nie mógł sprawdzić aktualizacji.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Zapisz tutaj</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>„nubito --help” wymienia polecenia i ich opcje.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>oczekuje</translation>
    </message>
    <message>
        <source>running</source>
        <translation>trwa</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymano</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>ukończono</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>niepowodzenie</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>konwersja</translation>
    </message>
    <message>
        <source>download</source>
        <translation>pobieranie</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Żaden Nubito nie działa. Uruchom go poleceniem „nubito --headless” albo otwórz jego okno.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito odrzucił polecenie.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nie udało się uruchomić Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito został uruchomiony, ale jego okno nie odpowiedziało.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nie udało się uruchomić Nubito bez okna.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito odpowiedział listą, której nie da się odczytać.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>„%1” nie jest adresem internetowym.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>„%1” nie jest plikiem.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Naraz można przyciąć dźwięk tylko jednego pliku.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>Nie da się odczytać listy w %1.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Żadna pozycja nie ma ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito zakończył działanie, więc te pozycje się nie zakończą.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Naraz można przyciąć tylko jeden film, nie playlistę.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Dostępna jest nowa wersja Nubito.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Dostępna jest wersja Nubito %1; masz wersję %2. Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Sprawdzanie aktualizacji zostało przerwane. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Serwer aktualizacji zwrócił błąd (HTTP %1). Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Serwer aktualizacji zbyt długo nie odpowiadał. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito nie może połączyć się z serwerem aktualizacji. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Nie udało się odczytać informacji o aktualizacji z serwera. Spróbuj ponownie później.</translation>
    </message>
</context>
</TS>
