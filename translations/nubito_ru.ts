<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Открыть файл…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>О программе Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>О программе Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Сохраняйте и конвертируйте видео и аудио на своём компьютере.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Из интернета: вставьте ссылку с YouTube или другого сайта, выберите качество от 360p до 4K или только звук, и Nubito извлечёт его и сохранит на ваш компьютер, включая плейлисты и субтитры.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>С вашего компьютера: перетащите видео- или аудиофайл, чтобы извлечь звук, изменить формат, обрезать, выровнять громкость или уменьшить размер видео.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Можно бесплатно использовать и распространять.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Основано на свободных инструментах с открытым исходным кодом:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Nubito не связан с YouTube и Google. Скачивайте только те видео, которые вам разрешено сохранять.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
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
        <translation>Использование: nubito [LINK|FILE…]
               nubito КОМАНДА [ПАРАМЕТР…] [АРГУМЕНТ…]

Без команды Nubito открывает своё окно или передаёт ссылки и файлы уже
запущенному Nubito.

Команды:
  add LINK…            Поставить в очередь скачивание веб-ссылок.
  convert FILE…        Поставить в очередь конвертацию видео- и аудиофайлов.
  list                 Показать скачивания и конвертации.
  pause ID…|--all      Приостановить задачи.
  resume ID…|--all     Продолжить задачи.
  remove ID…|--all     Убрать задачи из списка; готовые файлы остаются.
  clear-finished       Убрать из списка завершённые задачи.
  wait [ID…]           Следить за задачами, пока они не закончатся.

Параметры:
  --headless           Выполнять очередь без окна.
  -h, --help           Показать эту справку, а с командой — справку по ней.
  --version            Показать версию Nubito.

Команды обращаются к запущенному Nubito, с окном или без. Если ни один не
запущен, add и convert запускают его без окна, а list читает сохранённый
список. ID можно указать первыми несколькими символами.

Код выхода: 0 — всё прошло хорошо, 1 — что-то не удалось, 2 — команда
использована неправильно, 130 — wait прерван.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 не принимает ничего после себя, но получено «%2».</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Показать параметры этой команды.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Если Nubito не запущен, запустить его с окном, а не без окна.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Ставит в очередь скачивание по каждой веб-ссылке.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Веб-адреса видео или звукозаписей.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Что сохранить: %1. Без этого — формат, выбранный в окне.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Сохранить и субтитры (не для звука).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Сохранить весь плейлист за каждой ссылкой.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Ставит в очередь конвертацию каждого видео- или аудиофайла.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Видео- и аудиофайлы.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Что создать: %1. Без этого — формат, выбранный в окне.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Оставить звук начиная с этого момента, например 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Оставить звук до этого момента, например 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Выровнять громкость.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Показывает скачивания и конвертации, сначала новые.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Вывести задачи одним массивом JSON в виде сохранённого списка.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Приостанавливает задачи.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Продолжает задачи.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Убирает задачи из списка; готовые файлы остаются на диске.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>ID задач, как их показывает nubito list, или их начала.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Все задачи списка.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Убирает из списка завершённые задачи.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Следит за задачами (без ID — за ожидающими и выполняющимися), пока они не закончатся. Завершается с кодом 0, если все завершены, 1 — если какая-то не удалась, приостановлена или убрана.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 можно указать только один раз.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>«%1» — не формат для ссылок. Выберите один из: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>«%1» — не формат для файлов. Выберите один из: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>Команде add нужна хотя бы одна ссылка.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>Команде convert нужен хотя бы один файл.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>Команде %1 нужны ID задач или --all, но не то и другое сразу.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 не принимает аргументов, но получено «%2».</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Сохранить видео начиная с этого момента, например 1:30 (одна ссылка).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Сохранить видео до этого момента, например 2:45 (одна ссылка).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>скорость %1×</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Исходный файл был перемещён или удалён.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Не удалось конвертировать звук.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Не удалось уменьшить видео.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Не удалось конвертировать звук: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Не удалось уменьшить видео: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Готово · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (было %1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Не удалось конвертировать звук: в результате нет звука.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Не удалось уменьшить видео: в результате нет видео.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito ещё готовится к работе. Дождитесь окончания подготовки и повторите попытку.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Конец должен быть позже начала.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Начало выходит за пределы файла (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Это видео уже небольшое. Уменьшенная копия оказалась больше, поэтому Nubito оставил только оригинал.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · проверить не удалось</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Видео и аудио (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Видео и аудио</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Выбор папки</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>не установлен модуль платформы Wayland для Qt (пакет qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>не установлен модуль платформы Qt «%1»</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>не задан дисплей X11 (переменная DISPLAY пуста)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>на «%1» не отвечает ни один композитор Wayland</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>на «%1» не отвечает ни один X-сервер</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito не может открыть своё окно: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Движок скачивания ещё не установлен. Дождитесь окончания подготовки и повторите попытку.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>видео %1 из %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Повторная попытка (%1 из 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Не удалось скачать.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Готово · %n видео</numerusform>
            <numerusform>Готово · %n видео</numerusform>
            <numerusform>Готово · %n видео</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Готово · %n видео</numerusform>
            <numerusform>Готово · %n видео</numerusform>
            <numerusform>Готово · %n видео</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · некоторые были недоступны</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Готово · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Попробуйте «Настройки → Вход в аккаунт».</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Скачивание завершилось, но файл не был сохранён.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Скачивание завершилось, но файл не найден.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>конец</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>сохранено %1</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp ответил не только именем файла.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Сайт прислал веб-страницу вместо звука.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Сайт прислал веб-страницу вместо видео.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Сайт прислал текст вместо звука.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Сайт прислал текст вместо видео.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Сайт прислал файл, который не является ни видео, ни звуком.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · проверить не удалось</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Подготовка</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Ход подготовки</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Подготовка Nubito к работе (однократно, около 100 МБ)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Заново установить инструменты</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Если брандмауэр, например OpenSnitch, спрашивает о yt-dlp, это нормально. [Почему?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Не удалось скачать %1. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 не прошёл проверку контрольной суммы, поэтому не был установлен.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 не подписан разработчиком, поэтому не был установлен.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Не удалось распаковать %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Что-то пошло не так.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>Превышено время ожидания запроса.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Установка была остановлена.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Для работы Nubito нужны ffmpeg и ffprobe из вашей системы. Установите пакет ffmpeg с помощью менеджера пакетов и повторите попытку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Не удалось создать папку %1 для установки.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Скачивание yt-dlp (1 из 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>контрольные суммы yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Скачивание среды выполнения JavaScript (2 из 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>контрольную сумму deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Скачивание %1 (%2 из 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Завершение…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Не удалось поместить %1 в %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Не удалось сделать %1 исполняемым.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Соединение было закрыто.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Не удалось скачать %1: данные поступали слишком медленно, поэтому скачивание остановлено. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Не удалось скачать %1: это заняло слишком много времени, поэтому скачивание остановлено. Проверьте подключение к интернету.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>В %1 недостаточно свободного места, чтобы установить %2. Освободите место и повторите попытку.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>У Nubito нет права записи в %1, поэтому установить %2 не удалось.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Ещё не установлен</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (системный)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp ответил не только номером версии. Обновите его или установите заново.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Сохраняйте или конвертируйте видео и аудио</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Вставьте ссылку с YouTube или другого сайта, и Nubito извлечёт видео или только звук и сохранит на ваш компьютер.

Или перетащите видео- или аудиофайл, чтобы извлечь звук, изменить формат, обрезать или уменьшить размер видео.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  убрана</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Список пуст.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>СОСТОЯНИЕ</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>ХОД</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВАНИЕ</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>Конвертировать выбранные файлы в этот формат (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Конвертировать</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Сохраняет уменьшенную копию в MP4. Исходное видео не изменяется.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Конвертировать звук</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Оставить только звук</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Уменьшить видео</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>«%1» оставляет звук в точности как есть: быстрее всего и без потери качества.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito ещё готовится к работе. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Выберите видео- или аудиофайлы для конвертации</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n файл · каждый сохраняется отдельным файлом</numerusform>
            <numerusform>%n файла · каждый сохраняется отдельным файлом</numerusform>
            <numerusform>%n файлов · каждый сохраняется отдельным файлом</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Видео на этом компьютере</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Аудио на этом компьютере</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>Аудио %1</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Укажите время в минутах и секундах, например 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Конец должен быть позже начала.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Начало выходит за пределы файла (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Выбрать папку для сохранения загрузок</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Убрать завершённые</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Убрать завершённые задачи из списка</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Сохранение рядом с оригиналом</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Сохранение в %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito завершает работу.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>«%1» не открыто: Nubito работает без окна. «nubito add» ставит ссылку в очередь.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito уже запущен; выполняется его очередь.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito работает без окна. «nubito add» ставит ссылку в очередь, «nubito list» показывает список; Ctrl+C приостанавливает выполняющееся и завершает работу.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito запущен, но к нему не удаётся подключиться: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Передано слишком много сразу.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito запущен, но был слишком занят, чтобы ответить.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito запущен, но закрыл соединение, не ответив.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito запущен, но не ответил.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>Запрос не понят.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>У этого Nubito есть окно; он продолжает работу.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>«%1» — не формат для ссылок.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» — не веб-адрес.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>«%1» — не формат для файлов.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Обрезать звук можно только у одного файла за раз.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» — не файл.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito ещё готовится к работе. Повторите попытку чуть позже.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>«%1» — не ID ни одной задачи.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>ID нескольких задач начинаются с %1; укажите больше символов.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Нет задачи с ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Обрезать можно только одно видео за раз, а не плейлист.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Ссылка «%1» содержит управляющий символ, которого не может быть ни в одной ссылке; она не открыта.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Ссылка «%1» длиннее, чем принимает Nubito (%2 символов); она не открыта.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Имя файла «%1» длиннее, чем принимает Nubito (%2 символов); файл не открыт.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Приостановлено — нажмите ▶︎, чтобы продолжить</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Ожидание…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>не удалось записать файл</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito не удалось сохранить список (%1). Попытка повторится при каждом изменении.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Приостановлено · при продолжении фрагмент начнётся заново</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Приостановлено — нажмите ▶︎, чтобы начать фрагмент заново</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Скачивания и конвертации</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Извлечь аудио…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Конвертировать снова…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Скачать снова</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Убрать из списка</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Начать заново</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Извлечь аудио</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Убрать из списка</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Уменьшенное видео · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>обрезано: %1–%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>конец</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>громкость выровнена</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · плейлист</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>ItemStatus</name>
    <message>
        <source>%1%</source>
        <extracomment>How much of an entry is done, such as &quot;45%&quot;; the sign&apos;s place and spacing are the language&apos;s</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Couldn&apos;t start %1 (%2).</source>
        <translation>Не удалось запустить %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Не удалось узнать, как завершился %1 (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 завершился с сообщением, которое не удаётся прочитать.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Скачивается %n задача</numerusform>
            <numerusform>Скачиваются %n задачи</numerusform>
            <numerusform>Скачивается %n задач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Скачивается %n задача</numerusform>
            <numerusform>Скачиваются %n задачи</numerusform>
            <numerusform>Скачивается %n задач</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Конвертируется %n файл</numerusform>
            <numerusform>Конвертируются %n файла</numerusform>
            <numerusform>Конвертируется %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Конвертируется %n файл</numerusform>
            <numerusform>Конвертируются %n файла</numerusform>
            <numerusform>Конвертируется %n файлов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Скачивание и конвертация: %n задача</numerusform>
            <numerusform>Скачивание и конвертация: %n задачи</numerusform>
            <numerusform>Скачивание и конвертация: %n задач</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Модуль окна Nubito отсутствует: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Не удаётся загрузить модуль окна Nubito: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Вставьте ссылку или перетащите файл</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Вставить ссылку или видео- или аудиофайл, скопированный в файловом менеджере</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Выбрать файл…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Выбрать видео- или аудиофайл на этом компьютере для конвертации</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Весь плейлист</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Скачать в выбранном формате (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Не удалось прочитать эту ссылку.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>Описание этой ссылки слишком велико, чтобы его прочитать.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Скачать только часть видео. Время указывается в минутах и секундах, например 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>О программе Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>В этом файле нет видео, которое можно уменьшить.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>В этом файле нет звука, который можно извлечь.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Чтение этого файла заняло слишком много времени. Возможно, он находится на диске, который не отвечает.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>Описание этого файла слишком велико для чтения. Возможно, файл повреждён.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Не удалось прочитать этот файл. Возможно, это не видео и не аудио.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Показать</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>О программе Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>«%1» — не ссылка и не файл, поэтому пропущено.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Файл настроек «%1» не является обычным файлом, поэтому Nubito запускается с настройками по умолчанию и сохраняет изменения только до выхода.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Плейлист · %n видео</numerusform>
            <numerusform>Плейлист · %n видео</numerusform>
            <numerusform>Плейлист · %n видео</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>до %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · наилучшее доступное</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Аудио MP3</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>Аудио M4A</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Исходный звук (без перекодирования)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Уменьшенное видео · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Уменьшенное видео · 720p (самое маленькое)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (без сжатия)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (без потерь, меньше WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Аудио</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>Скачивания ещё не завершены</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Если выйти, они будут приостановлены. Вы сможете продолжить их при следующем запуске Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Перетащите это на панель закладок браузера</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Сохранение</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Папка загрузок</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Изменить…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Каждый раз спрашивать, куда сохранять</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Сохранять конвертированные файлы рядом с оригиналом</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Подставлять ссылки YouTube, скопированные в буфер обмена</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Уведомлять о завершении</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Конвертированные файлы — это звук или уменьшенная копия, которые вы получаете из файла на этом компьютере. Иначе они сохраняются в папку загрузок.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Языки</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Коды языков через запятую, например ru или ru,en. Сохраняются в формате .vtt рядом с видео.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Вход в аккаунт</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Использовать вход в YouTube из</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Нужно только для видео с возрастными ограничениями, приватных или доступных только спонсорам. Nubito использует вход в YouTube из этого браузера.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Кнопка для браузера</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Перетащите это на панель закладок браузера:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Копировать код букмарклета</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>На любой странице YouTube нажмите на закладку, чтобы отправить видео в Nubito. Если перетаскивание не работает, создайте новую закладку и вставьте скопированный код в качестве адреса.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Обновления приложения</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Автоматически проверять наличие новых версий</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Движок скачивания</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Обновлять автоматически каждую неделю</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Обновить сейчас</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Переустановить движок</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp — свободный инструмент, который выполняет скачивание. Брандмауэр, например OpenSnitch, может спросить о нём. Он подключается к GitHub за собственными обновлениями и к сайтам, с которых вы сохраняете. &lt;a href=&quot;%1&quot;&gt;Подробнее&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Последняя проверка: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Раз в неделю Nubito спрашивает у %1, есть ли новая версия. Никаких сведений о вас или ваших скачиваниях не передаётся.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Обновление…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (сборка %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>только что</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n секунду назад</numerusform>
            <numerusform>%n секунды назад</numerusform>
            <numerusform>%n секунд назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунды</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунды</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n минуту назад</numerusform>
            <numerusform>%n минуты назад</numerusform>
            <numerusform>%n минут назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>через %n минуту</numerusform>
            <numerusform>через %n минуты</numerusform>
            <numerusform>через %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n час назад</numerusform>
            <numerusform>%n часа назад</numerusform>
            <numerusform>%n часов назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>через %n час</numerusform>
            <numerusform>через %n часа</numerusform>
            <numerusform>через %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день назад</numerusform>
            <numerusform>%n дня назад</numerusform>
            <numerusform>%n дней назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дня</numerusform>
            <numerusform>через %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>вчера</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>завтра</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n неделю назад</numerusform>
            <numerusform>%n недели назад</numerusform>
            <numerusform>%n недель назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>через %n неделю</numerusform>
            <numerusform>через %n недели</numerusform>
            <numerusform>через %n недель</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>на прошлой неделе</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>на следующей неделе</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n месяц назад</numerusform>
            <numerusform>%n месяца назад</numerusform>
            <numerusform>%n месяцев назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>через %n месяц</numerusform>
            <numerusform>через %n месяца</numerusform>
            <numerusform>через %n месяцев</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>в прошлом месяце</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>в следующем месяце</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n год назад</numerusform>
            <numerusform>%n года назад</numerusform>
            <numerusform>%n лет назад</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>через %n год</numerusform>
            <numerusform>через %n года</numerusform>
            <numerusform>через %n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>в прошлом году</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>в следующем году</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Фрагментов одновременно</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Задач одновременно</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Ограничить скорость скачивания</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Единица ограничения скорости</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Потоковое видео передаётся фрагментами, и каждое скачивание получает столько фрагментов одновременно; обычный файл приходит целиком. «Задач одновременно» — сколько скачиваний и конвертаций выполняется параллельно; если уменьшить это число, уже запущенные доработают до конца. Ограничение скорости удерживает каждое скачивание ниже заданного значения, и фрагменты потокового видео тогда скачиваются по одному.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Не давать компьютеру засыпать, пока выполняются задачи</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito не может создать папку %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 — не папка.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>Папка %1 принадлежит другому пользователю.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Папка %1 доступна другим пользователям.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Другой запуск Nubito ещё не завершён.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito уже запущен, но недоступен: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito уже запущен, но не ответил.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito не может ожидать последующих запусков: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Не переданы: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito уже запущен, но недоступен.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Этот запуск ничего не меняет.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Следующие запуски Nubito не смогут связаться с этим экземпляром.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito уже запущен, но был слишком занят, чтобы ответить.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Этот Nubito не может отвечать на команды.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Выровнять громкость</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Сближает тихие и громкие места, приводя звук к комфортному уровню. Звук перекодируется.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Сохранить только часть звука. Время указывается в минутах и секундах, например 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>с</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Начало фрагмента</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Конец фрагмента</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>конец</translation>
    </message>
</context>
<context>
    <name>SpeedLimit</name>
    <message>
        <source>MB/s</source>
        <extracomment>Units of a download speed: megabytes and kilobytes a second</extracomment>
        <translation>МБ/с</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>КБ/с</translation>
    </message>
    <message>
        <source>Write the speed in digits, at least 1 KB/s, for example %1.</source>
        <extracomment>%1 is an example figure, such as 2.5, written with the decimal separator of the person&apos;s own settings</extracomment>
        <translation>Введите скорость цифрами, не меньше 1 КБ/с, например %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Выполняется</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 — новейшая версия.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito не удалось проверить обновления.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Сохранить здесь</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>«nubito --help» перечисляет команды и их параметры.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>running</source>
        <translation>выполняется</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>приостановлена</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>завершена</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>не удалась</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>конвертация</translation>
    </message>
    <message>
        <source>download</source>
        <translation>скачивание</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Nubito не запущен. Запустите его командой «nubito --headless» или откройте его окно.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito отклонил команду.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Не удалось запустить Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito запущен, но его окно так и не ответило.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Не удалось запустить Nubito без окна.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito ответил списком, который не удаётся прочитать.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» — не веб-адрес.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» — не файл.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Обрезать звук можно только у одного файла за раз.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>Не удаётся прочитать список в %1.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Нет задачи с ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito завершил работу, поэтому эти задачи не закончатся.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Обрезать можно только одно видео за раз, а не плейлист.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Обновление программы</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Доступна новая версия Nubito.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Доступна версия Nubito %1, у вас установлена %2. Скачать её сейчас?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Примечания к выпуску</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Проверка обновлений была прервана. Повторите попытку.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Сервер обновлений ответил ошибкой (HTTP %1). Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Сервер обновлений слишком долго не отвечал. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito не удалось связаться с сервером обновлений. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Не удалось прочитать информацию об обновлении с сервера. Повторите попытку позже.</translation>
    </message>
</context>
</TS>
