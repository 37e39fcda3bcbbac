<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Abrir archivo…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Acerca de Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Acerca de Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Guarde y convierta vídeo y audio en su ordenador.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Desde la web: pegue un enlace de YouTube o de otro sitio, elija una calidad de 360p a 4K o solo el sonido, y Nubito lo extrae y lo guarda en su ordenador, con listas de reproducción y subtítulos incluidos.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Desde su ordenador: suelte un archivo de vídeo o audio para extraer el sonido, cambiar su formato, recortarlo, normalizar su volumen o reducir un vídeo.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Libre para usar y compartir.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Hecho con herramientas libres y de código abierto:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Sin relación con YouTube ni Google. Descargue solo vídeos que tenga permiso para guardar.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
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
     nubito ORDEN [OPCIÓN…] [ARGUMENTO…]

Sin una orden, Nubito abre su ventana o pasa los enlaces y archivos al Nubito
que está en marcha.

Órdenes:
  add LINK…            Poner en cola descargas de enlaces web.
  convert FILE…        Poner en cola conversiones de archivos de vídeo y audio.
  list                 Mostrar las descargas y conversiones.
  pause ID…|--all      Pausar entradas.
  resume ID…|--all     Reanudar entradas.
  remove ID…|--all     Quitar entradas de la lista; los archivos terminados quedan.
  clear-finished       Quitar de la lista las entradas terminadas.
  wait [ID…]           Seguir entradas hasta que acaben.

Opciones:
  --headless           Ejecutar la cola sin ventana.
  -h, --help           Mostrar esta ayuda, o la de una orden con la orden.
  --version            Mostrar la versión de Nubito.

Las órdenes hablan con el Nubito que está en marcha, con ventana o sin ella. Si
no hay ninguno, add y convert inician uno sin ventana, y list lee la lista
guardada. Un ID puede darse por sus primeros caracteres.

Estado de salida: 0 si todo fue bien, 1 si algo falló, 2 si una orden se usó
mal, 130 si wait se interrumpió.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 no admite nada detrás, pero recibió «%2».</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Mostrar las opciones de esta orden.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Si no hay ningún Nubito en marcha, iniciarlo con su ventana en lugar de sin ella.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Pone en cola una descarga por cada enlace web.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Las direcciones web de los vídeos o sonidos.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Qué guardar: %1. Sin esto, el formato elegido en la ventana.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Guardar también los subtítulos (no para sonido).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Guardar la lista de reproducción completa de cada enlace.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Pone en cola una conversión por cada archivo de vídeo o audio.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Los archivos de vídeo y audio.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Qué crear: %1. Sin esto, el formato elegido en la ventana.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Conservar el sonido desde este momento, como 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Conservar el sonido hasta este momento, como 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Normalizar el volumen.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Muestra las descargas y conversiones, las más recientes primero.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Mostrar las entradas como una matriz JSON, con la forma de la lista guardada.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Pausa entradas.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Reanuda entradas.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Quita entradas de la lista; los archivos terminados se quedan en el disco.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Los ID de las entradas, tal como los muestra nubito list, o su comienzo.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Todas las entradas de la lista.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Quita de la lista las entradas terminadas.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Sigue entradas (sin ID, las que esperan o están en curso) hasta que acaben. Sale con 0 si todas terminaron, 1 si alguna falló, se pausó o se quitó.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 solo puede darse una vez.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>«%1» no es un formato para enlaces. Elija uno de: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>«%1» no es un formato para archivos. Elija uno de: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add necesita al menos un enlace.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert necesita al menos un archivo.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 necesita los ID de las entradas, o --all, pero no ambos.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 no admite argumentos, pero recibió «%2».</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Guardar el vídeo desde este momento, como 1:30 (un solo enlace).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Guardar el vídeo hasta este momento, como 2:45 (un solo enlace).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>velocidad ×%1</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>El archivo original se movió o se eliminó.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>No se pudo convertir el sonido.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>No se pudo reducir el vídeo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>No se pudo convertir el sonido: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>No se pudo reducir el vídeo: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Terminado · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (antes %1)</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito aún se está preparando. Espere a que termine y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>No se pudo convertir el sonido: el resultado no contiene sonido.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>No se pudo reducir el vídeo: el resultado no contiene vídeo.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>El final tiene que ir después del inicio.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>El inicio está más allá del final del archivo (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Este vídeo ya es pequeño. La copia reducida salió más grande, así que Nubito conservó solo el original.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · no se pudo comprobar</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Vídeo y audio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Vídeo y audio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Elegir una carpeta</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>el complemento de plataforma Wayland de Qt no está instalado (el paquete qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>el complemento de plataforma de Qt «%1» no está instalado</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>no hay ninguna pantalla X11 definida (la variable DISPLAY está vacía)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>ningún compositor Wayland responde en «%1»</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>ningún servidor X11 responde en «%1»</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito no puede abrir su ventana: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>El motor de descarga aún no está instalado. Espere a que termine la preparación y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>vídeo %1 de %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Reintentando (%1 de 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>La descarga falló.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Terminado</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Terminado · %n vídeo</numerusform>
            <numerusform>Terminado · %n vídeos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Terminado · %n vídeo</numerusform>
            <numerusform>Terminado · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · algunos no estaban disponibles</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Terminado · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Pruebe en Configuración → Inicio de sesión.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>La descarga terminó sin guardar ningún archivo.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>La descarga terminó, pero no se encuentra el archivo.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>final</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 guardado</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp respondió con algo más que un nombre de archivo.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>El sitio envió una página web en lugar del sonido.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>El sitio envió una página web en lugar del vídeo.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>El sitio envió texto en lugar del sonido.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>El sitio envió texto en lugar del vídeo.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>El sitio envió un archivo que no es ni vídeo ni sonido.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · no se pudo comprobar</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Preparación inicial</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Progreso de la preparación</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Preparando Nubito (una sola vez, unos 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Volver a preparar las herramientas</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Si un cortafuegos como OpenSnitch pregunta por yt-dlp, es normal. [¿Por qué?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>No se pudo descargar %1. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 no superó la comprobación de suma de verificación, así que no se instaló.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 no está firmado por sus desarrolladores, así que no se instaló.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>No se pudo descomprimir %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo salió mal.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Se detuvo la instalación.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito necesita ffmpeg y ffprobe del sistema. Instale el paquete ffmpeg con su gestor de paquetes y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>No se pudo crear la carpeta %1 para la instalación.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Descargando yt-dlp (1 de 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>las sumas de verificación de yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Descargando el entorno de JavaScript (2 de 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>la suma de verificación de deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Descargando %1 (%2 de 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Terminando…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>No se pudo mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>No se pudo hacer ejecutable %1.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Se cerró la conexión.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>No se pudo descargar %1: los datos llegaban demasiado despacio, así que se detuvo la descarga. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>No se pudo descargar %1: tardaba demasiado, así que se detuvo la descarga. Compruebe su conexión a Internet.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>No hay suficiente espacio libre en %1 para instalar %2. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito no tiene permiso para escribir en %1, así que no pudo instalar %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Aún no instalado</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (sistema)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp respondió con algo más que una versión. Actualícelo o vuelva a instalarlo.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Guarde o convierta vídeo y audio</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Pegue un enlace de YouTube o de otro sitio, y Nubito extrae el vídeo, o solo su sonido, y lo guarda en su ordenador.

O suelte un archivo de vídeo o audio para extraer el sonido, cambiar su formato, recortarlo o reducir un vídeo.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  quitada</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>La lista está vacía.</translation>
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
        <translation>ESTADO</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>PROGRESO</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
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
        <translation>Convertir los archivos elegidos a este formato (Intro)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Guarda una copia MP4 más pequeña. El vídeo original no se modifica.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Convertir el sonido</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Conservar solo el sonido</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Reducir el vídeo</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>«%1» conserva el sonido tal como está: lo más rápido, sin ninguna pérdida de calidad.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito aún se está preparando. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Elija archivos de vídeo o audio para convertir</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Elegir</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n archivo · cada uno se guarda por separado</numerusform>
            <numerusform>%n archivos · cada uno se guarda por separado</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Vídeo en este ordenador</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Audio en este ordenador</translation>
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
        <translation>Escriba los tiempos en minutos y segundos, como 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>El final tiene que ir después del inicio.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>El inicio está más allá del final del archivo (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Elegir la carpeta donde se guardan las descargas</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Quitar terminadas</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Quitar de la lista las entradas terminadas</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Se guarda junto al original</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Se guarda en %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito se está cerrando.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>«%1» no se abrió: Nubito funciona sin ventana. «nubito add» pone un enlace en cola.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito ya está en marcha; su cola es la que funciona.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito funciona sin ventana. «nubito add» pone un enlace en cola, «nubito list» muestra la lista; Ctrl+C pausa lo que está en curso y cierra Nubito.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito está en marcha, pero no se puede contactar con él: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Se entregó demasiado a la vez.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito está en marcha, pero estaba demasiado ocupado para responder.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito está en marcha, pero cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito está en marcha, pero no respondió.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>No se entendió la petición.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Este Nubito tiene ventana; se queda abierto.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>«%1» no es un formato para enlaces.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» no es una dirección web.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>«%1» no es un formato para archivos.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Solo se puede recortar el sonido de un archivo cada vez.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito aún se está preparando. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>«%1» no es el ID de ninguna entrada.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Más de una entrada tiene un ID que empieza por %1; dé más caracteres.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Ninguna entrada tiene el ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Solo se puede recortar un vídeo cada vez, no una lista de reproducción.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>El enlace «%1» contiene un carácter de control, que ningún enlace puede contener; no se abre.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>El enlace «%1» es más largo de lo que Nubito admite (%2 caracteres); no se abre.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>El nombre de archivo «%1» es más largo de lo que Nubito admite (%2 caracteres); el archivo no se abre.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>En pausa — pulse ▶︎ para reanudar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>En espera…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>no se pudo escribir el archivo</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito no pudo guardar la lista (%1). Lo vuelve a intentar con cada cambio.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>En pausa · al reanudar, el fragmento empieza de nuevo</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>En pausa — pulse ▶︎ para empezar de nuevo el fragmento</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Descargas y conversiones</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Extraer audio…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostrar el original</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Convertir de nuevo…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Descargar de nuevo</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Empezar de nuevo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extraer audio</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Vídeo reducido · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>recortado de %1 hasta %2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>el final</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>volumen normalizado</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · lista de reproducción</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Progreso</translation>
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
        <translation>No se pudo iniciar %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>No se pudo saber cómo terminó %1 (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 terminó con un mensaje que no se puede leer.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Descargando %n entrada</numerusform>
            <numerusform>Descargando %n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Descargando %n entrada</numerusform>
            <numerusform>Descargando %n entradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Descargando y convirtiendo %n entrada</numerusform>
            <numerusform>Descargando y convirtiendo %n entradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Falta el módulo de ventana de Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>No se puede cargar el módulo de ventana de Nubito: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Pegue un enlace o suelte un vídeo o audio</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Pegar un enlace, o un archivo de vídeo o audio copiado en el gestor de archivos</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Elegir archivo…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Elegir un archivo de vídeo o audio de este ordenador para convertirlo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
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
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Lista completa</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Descargar en el formato elegido (Intro)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>No se pudo leer ese enlace.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>La descripción de ese enlace es demasiado grande para leerla.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Descargar solo una parte del vídeo. Los tiempos son minutos y segundos, como 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Acerca de Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Este archivo no tiene vídeo que reducir.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Este archivo no tiene sonido que extraer.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Leer ese archivo tardó demasiado. Puede que esté en una unidad que no responde.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>La descripción de ese archivo es demasiado grande para leerla. Puede que esté dañado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>No se pudo leer ese archivo. Puede que no sea vídeo ni audio.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Acerca de Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>«%1» no es un enlace ni un archivo; se ignora.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>El archivo de configuración «%1» no es un archivo normal, así que Nubito se inicia con su configuración predeterminada y solo conserva los cambios hasta que se cierre.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Lista de reproducción · %n vídeo</numerusform>
            <numerusform>Lista de reproducción · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>hasta %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · la mejor disponible</translation>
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
        <translation>Audio original (sin recodificar)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Vídeo reducido · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Vídeo reducido · 720p (el más pequeño)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (sin comprimir)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (sin pérdida, más pequeño que WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Mejor</translation>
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
        <translation>Aún hay descargas en curso</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Si sale, se pausarán. Podrá reanudarlas la próxima vez que abra Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Arrastrar esto a la barra de marcadores del navegador</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Preguntar cada vez dónde guardar</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Guardar los archivos convertidos junto al original</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Pegar automáticamente los enlaces de YouTube copiados al portapapeles</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Avisar cuando terminen las entradas</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Los archivos convertidos son el sonido o la copia reducida que obtiene de un archivo de este ordenador. Si no, van a la carpeta de descargas.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Códigos de idioma separados por comas, p. ej. es o es,en. Se guardan como .vtt junto al vídeo.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Usar la sesión de YouTube de</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Solo hace falta para vídeos con restricción de edad, privados o exclusivos para miembros. Nubito usa la sesión de YouTube de ese navegador.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Botón del navegador</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Arrastre esto a la barra de marcadores de su navegador:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Copiar código del marcador</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>En cualquier página de YouTube, haga clic en el marcador para enviar el vídeo a Nubito. Si arrastrar no funciona, cree un marcador nuevo y pegue el código copiado como su dirección.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Actualizaciones de la aplicación</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Buscar nuevas versiones automáticamente</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motor de descarga</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Actualizar automáticamente cada semana</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Reinstalar el motor</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp es la herramienta libre que hace las descargas. Un cortafuegos como OpenSnitch puede preguntar por ella. Se conecta a GitHub para sus propias actualizaciones y a los sitios desde los que guarda. &lt;a href=&quot;%1&quot;&gt;Más información&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Una vez por semana, Nubito pregunta a %1 si hay una versión más reciente. No se envía nada sobre usted ni sobre sus descargas.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Actualizando…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (compilación %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>ahora mismo</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>dentro de %n segundo</numerusform>
            <numerusform>dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>dentro de %n segundo</numerusform>
            <numerusform>dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>dentro de %n día</numerusform>
            <numerusform>dentro de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>mañana</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>dentro de %n semana</numerusform>
            <numerusform>dentro de %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semana pasada</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>la semana que viene</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>dentro de %n mes</numerusform>
            <numerusform>dentro de %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>el mes que viene</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>dentro de %n año</numerusform>
            <numerusform>dentro de %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>el año pasado</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>el año que viene</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmentos a la vez</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Entradas a la vez</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Limitar la velocidad de descarga</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unidad del límite de velocidad</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Un vídeo en streaming llega en fragmentos, y cada descarga obtiene esta cantidad a la vez; un archivo normal llega entero. «Entradas a la vez» es cuántas descargas y conversiones se ejecutan en paralelo; reducirlo deja terminar las que están en curso. Un límite de velocidad mantiene cada descarga por debajo de esa tasa y obtiene los fragmentos de un vídeo en streaming de uno en uno.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Mantener el ordenador activo mientras haya entradas en curso</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito no puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 no es una carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>La carpeta %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>La carpeta %1 está abierta a otros usuarios.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Otro inicio de Nubito sigue en curso.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito ya está abierto, pero no se puede contactar con él: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito ya está abierto, pero no respondió.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito no puede esperar los siguientes inicios: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> No se pasaron: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito ya está abierto, pero no se puede contactar con él.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Este inicio no cambia nada.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Los siguientes inicios de Nubito no podrán contactar con este.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito ya está abierto, pero estaba demasiado ocupado para responder.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Este Nubito no puede responder a órdenes.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Normalizar el volumen</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Acerca las partes suaves y las fuertes a un nivel cómodo. El sonido se vuelve a codificar.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Conservar solo una parte del sonido. Los tiempos son minutos y segundos, como 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Inicio del recorte</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Final del recorte</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>final</translation>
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
        <translation>Escriba la velocidad en cifras, al menos 1 KB/s, por ejemplo %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Trabajando</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Está al día.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 es la versión más reciente.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito no pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Guardar aquí</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>«nubito --help» enumera las órdenes y sus opciones.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en curso</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fallida</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>conversión</translation>
    </message>
    <message>
        <source>download</source>
        <translation>descarga</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>No hay ningún Nubito en marcha. Inicie uno con «nubito --headless» o abra su ventana.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito rechazó la orden.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>No se pudo iniciar Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito se inició, pero su ventana nunca respondió.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>No se pudo iniciar Nubito sin ventana.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito respondió con una lista que no se puede leer.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» no es una dirección web.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Solo se puede recortar el sonido de un archivo cada vez.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>No se puede leer la lista de %1.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Ninguna entrada tiene el ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito se ha cerrado, así que estas entradas no terminarán.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Solo se puede recortar un vídeo cada vez, no una lista de reproducción.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Hay una nueva versión de Nubito disponible.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 está disponible; usted tiene la %2. ¿Quiere descargarla ahora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>La búsqueda de actualizaciones se interrumpió. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>El servidor de actualizaciones respondió con un error (HTTP %1). Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>El servidor de actualizaciones tardó demasiado en responder. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito no pudo contactar con el servidor de actualizaciones. Compruebe su conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>No se pudo leer la información de actualización del servidor. Vuelva a intentarlo más tarde.</translation>
    </message>
</context>
</TS>
