<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Відкрити файл…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Перевірити наявність оновлень…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Про Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Про Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Зберігайте й перетворюйте відео та аудіо на своєму комп’ютері.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>З інтернету: вставте посилання з YouTube чи іншого сайту, виберіть якість від 360p до 4K або лише звук, і Nubito видобуде його та збереже на вашому комп’ютері — разом зі списками відтворення й субтитрами.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>З комп’ютера: перетягніть сюди відео- чи аудіофайл, щоб видобути звук, змінити формат, обрізати, вирівняти гучність або зменшити відео.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Використовуйте й поширюйте безкоштовно.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Створено на основі вільних інструментів з відкритим кодом:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Не пов’язано з YouTube чи Google. Завантажуйте лише ті відео, які вам дозволено зберігати.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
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
        <translation>Використання: nubito [LINK|FILE…]
              nubito КОМАНДА [ПАРАМЕТР…] [АРГУМЕНТ…]

Без команди Nubito відкриває своє вікно або передає посилання й файли вже
запущеному Nubito.

Команди:
  add LINK…            Додати до черги завантаження вебпосилань.
  convert FILE…        Додати до черги перетворення відео- й аудіофайлів.
  list                 Показати завантаження й перетворення.
  pause ID…|--all      Призупинити завдання.
  resume ID…|--all     Продовжити завдання.
  remove ID…|--all     Прибрати завдання зі списку; готові файли лишаються.
  clear-finished       Прибрати зі списку завершені завдання.
  wait [ID…]           Стежити за завданнями, доки вони не закінчаться.

Параметри:
  --headless           Виконувати чергу без вікна.
  -h, --help           Показати цю довідку, а з командою — довідку до неї.
  --version            Показати версію Nubito.

Команди звертаються до запущеного Nubito, з вікном чи без. Якщо жоден не
запущено, add і convert запускають його без вікна, а list читає збережений
список. ID можна вказати кількома першими символами.

Код виходу: 0 — усе вдалося, 1 — щось не вдалося, 2 — команду використано
неправильно, 130 — wait перервано.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 не приймає нічого після себе, але отримано «%2».</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Показати параметри цієї команди.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Якщо Nubito не запущено, запустити його з вікном, а не без нього.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Додає до черги завантаження за кожним вебпосиланням.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Вебадреси відео чи звукозаписів.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Що зберегти: %1. Без цього — формат, вибраний у вікні.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Зберегти й субтитри (не для звуку).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Зберегти весь список відтворення за кожним посиланням.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Додає до черги перетворення кожного відео- чи аудіофайлу.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Відео- й аудіофайли.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Що створити: %1. Без цього — формат, вибраний у вікні.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Залишити звук, починаючи з цього моменту, наприклад 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Залишити звук до цього моменту, наприклад 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Вирівняти гучність.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Показує завантаження й перетворення, спершу нові.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Вивести завдання одним масивом JSON у формі збереженого списку.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Призупиняє завдання.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Продовжує завдання.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Прибирає завдання зі списку; готові файли лишаються на диску.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>ID завдань, як їх показує nubito list, або їхні початки.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Усі завдання списку.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Прибирає зі списку завершені завдання.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Стежить за завданнями (без ID — за тими, що чекають або виконуються), доки вони не закінчаться. Завершується з кодом 0, якщо всі завершено, 1 — якщо якесь не вдалося, призупинено чи прибрано.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 можна вказати лише один раз.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>«%1» — не формат для посилань. Виберіть один із: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>«%1» — не формат для файлів. Виберіть один із: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>Команді add потрібне хоча б одне посилання.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>Команді convert потрібен хоча б один файл.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>Команді %1 потрібні ID завдань або --all, але не обидва.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 не приймає аргументів, але отримано «%2».</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Зберегти відео, починаючи з цього моменту, наприклад 1:30 (одне посилання).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Зберегти відео до цього моменту, наприклад 2:45 (одне посилання).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>швидкість %1×</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Не вдалося перетворити звук: результат не містить звуку.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Не вдалося зменшити відео: результат не містить відео.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito ще готується до роботи. Дочекайтеся завершення й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Оригінальний файл переміщено або видалено.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Кінець має бути після початку.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Початок виходить за межі файлу (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Це відео вже невелике. Зменшена копія вийшла більшою, тож Nubito залишив лише оригінал.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Зупинено</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Не вдалося перетворити звук.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Не вдалося зменшити відео.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Не вдалося перетворити звук: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Не вдалося зменшити відео: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Готово · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (було %1)</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · не вдалося перевірити</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Відео й аудіо (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Відео та аудіо</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Вибір теки</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>не встановлено модуль платформи Wayland для Qt (пакунок qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>не встановлено модуль платформи Qt «%1»</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>не задано дисплей X11 (змінна DISPLAY порожня)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>на «%1» не відповідає жоден композитор Wayland</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>на «%1» не відповідає жоден X-сервер</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito не може відкрити своє вікно: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Рушій завантаження ще не встановлено. Дочекайтеся завершення підготовки й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>залишилося %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>відео %1 з %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Повторна спроба (%1 з 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Не вдалося завантажити.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>Завантаження завершилося, але файл не збережено.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>Завантаження завершилося, але файл не знайдено.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Готово · %n відео</numerusform>
            <numerusform>Готово · %n відео</numerusform>
            <numerusform>Готово · %n відео</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Готово · %n відео</numerusform>
            <numerusform>Готово · %n відео</numerusform>
            <numerusform>Готово · %n відео</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · деякі були недоступні</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Готово · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Спробуйте Налаштування → Вхід.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>кінець</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>збережено %1</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp відповів не лише назвою файлу.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Сайт надіслав вебсторінку замість звуку.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Сайт надіслав вебсторінку замість відео.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Сайт надіслав текст замість звуку.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Сайт надіслав текст замість відео.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Сайт надіслав файл, який не є ні відео, ні звуком.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · не вдалося перевірити</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Підготовка</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Хід підготовки</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Підготовка Nubito (одноразово, близько 100 МБ)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Повторно встановити інструменти</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Якщо брандмауер, як-от OpenSnitch, запитає про yt-dlp, це нормально. [Чому?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Не вдалося завантажити %1. Перевірте з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>Контрольна сума %1 не збігається, тому встановлення не виконано.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 не підписано розробником, тому встановлення не виконано.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Не вдалося розпакувати %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Щось пішло не так.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>Час очікування запиту вичерпано.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Встановлення зупинено.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito потрібні ffmpeg і ffprobe із системи. Встановіть пакунок ffmpeg за допомогою менеджера пакунків і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Не вдалося створити теку %1 для встановлення.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Завантаження yt-dlp (1 з 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>контрольні суми yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Завантаження середовища виконання JavaScript (2 з 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>контрольну суму deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Завантаження %1 (%2 з 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Завершення…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Не вдалося перемістити %1 до %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Не вдалося надати %1 права на виконання.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>З’єднання закрито.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Не вдалося завантажити %1: дані надходили надто повільно, тому завантаження зупинено. Перевірте з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Не вдалося завантажити %1: це тривало надто довго, тому завантаження зупинено. Перевірте з’єднання з інтернетом.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>У %1 недостатньо вільного місця, щоб установити %2. Звільніть місце й повторіть спробу.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito не має права запису в %1, тому не зміг установити %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Ще не встановлено</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (із системи)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp відповів не лише номером версії. Оновіть його або встановіть знову.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Зберігайте або перетворюйте відео й аудіо</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Вставте посилання з YouTube чи іншого сайту, і Nubito видобуде відео або лише його звук та збереже на вашому комп’ютері.

Або перетягніть сюди відео- чи аудіофайл, щоб видобути звук, змінити формат, обрізати його або зменшити відео.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  прибрано</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Список порожній.</translation>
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
        <translation>СТАН</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>ПЕРЕБІГ</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>НАЗВА</translation>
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
        <translation>Перетворити вибрані файли в цей формат (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Видобути аудіо</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Буде збережено меншу копію у форматі MP4. Оригінальне відео не зміниться.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Перетворити звук</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Залишити лише звук</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Зменшити відео</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>«%1» залишає звук точно таким, як є: найшвидше й без утрати якості.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito ще готується до роботи. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Виберіть відео- чи аудіофайли для перетворення</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Вибрати</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n файл · кожен буде збережено окремим файлом</numerusform>
            <numerusform>%n файли · кожен буде збережено окремим файлом</numerusform>
            <numerusform>%n файлів · кожен буде збережено окремим файлом</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Відео на цьому комп’ютері</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Аудіо на цьому комп’ютері</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>Аудіо %1</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Вводьте час у хвилинах і секундах, наприклад 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Кінець має бути після початку.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Початок виходить за межі файлу (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Вибрати теку, до якої зберігаються завантаження</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Прибрати завершені</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Вилучити завершені записи зі списку</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Зберігається поруч з оригіналом</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Зберігається в %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito завершує роботу.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>«%1» не відкрито: Nubito працює без вікна. «nubito add» додає посилання до черги.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito вже запущено; виконується його черга.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito працює без вікна. «nubito add» додає посилання до черги, «nubito list» показує список; Ctrl+C призупиняє те, що виконується, і завершує роботу.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito запущено, але до нього не вдається під’єднатися: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Передано забагато за раз.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito запущено, але він був надто зайнятий, щоб відповісти.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito запущено, але він закрив з’єднання, не відповівши.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito запущено, але він не відповів.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>Запит не зрозуміло.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Цей Nubito має вікно; він працює далі.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>«%1» — не формат для посилань.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» — не вебадреса.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>«%1» — не формат для файлів.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Обрізати звук можна лише в одного файлу за раз.</translation>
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
        <translation>Nubito ще готується до роботи. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>«%1» — не ID жодного завдання.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>ID кількох завдань починаються з %1; вкажіть більше символів.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Немає завдання з ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Обрізати можна лише одне відео за раз, а не список відтворення.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>Посилання «%1» містить керівний символ, якого не може бути в жодному посиланні; його не відкрито.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>Посилання «%1» довше, ніж приймає Nubito (%2 символів); його не відкрито.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>Назва файлу «%1» довша, ніж приймає Nubito (%2 символів); файл не відкрито.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Waiting…</source>
        <translation>Очікування…</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Призупинено — натисніть ▶︎, щоб продовжити</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Призупинено</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>не вдалося записати файл</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito не вдалося зберегти список (%1). Спроба повториться після кожної зміни.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Призупинено · продовження почне фрагмент заново</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Призупинено — натисніть ▶︎, щоб почати фрагмент заново</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Завантаження та перетворення</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Видобути аудіо…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Показати оригінал</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Перетворити знову…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Копіювати посилання</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Завантажити знову</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Вилучити зі списку</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Призупинити</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Почати знову</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Видобути аудіо</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показати в теці</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Спробувати ще раз</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Вилучити зі списку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Зменшене відео · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Звук</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>обрізано: %1–%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>кінець</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>гучність вирівняно</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · список відтворення</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Перебіг</translation>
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
        <translation>Не вдалося запустити %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Не вдалося дізнатися, чим завершилася робота %1 (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>Робота %1 завершилася з повідомленням, яке неможливо прочитати.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Завантажується %n завдання</numerusform>
            <numerusform>Завантажуються %n завдання</numerusform>
            <numerusform>Завантажується %n завдань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Завантажується %n завдання</numerusform>
            <numerusform>Завантажуються %n завдання</numerusform>
            <numerusform>Завантажується %n завдань</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Перетворюється %n файл</numerusform>
            <numerusform>Перетворюються %n файли</numerusform>
            <numerusform>Перетворюється %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Перетворюється %n файл</numerusform>
            <numerusform>Перетворюються %n файли</numerusform>
            <numerusform>Перетворюється %n файлів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Завантаження й перетворення: %n завдання</numerusform>
            <numerusform>Завантаження й перетворення: %n завдання</numerusform>
            <numerusform>Завантаження й перетворення: %n завдань</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Модуль вікна Nubito відсутній: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Не вдається завантажити модуль вікна Nubito: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Вставте посилання або перетягніть файл</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Вставити посилання або відео- чи аудіофайл, скопійований у файловому менеджері</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Вибрати файл…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Вибрати відео- чи аудіофайл на цьому комп’ютері для перетворення</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файли</numerusform>
            <numerusform>%n файлів</numerusform>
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
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Увесь список відтворення</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Завантажити у вибраному форматі (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Не вдалося прочитати це посилання.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>Опис цього посилання завеликий, щоб його прочитати.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Завантажити лише частину відео. Час указується в хвилинах і секундах, наприклад 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Про Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>У цьому файлі немає відео, яке можна зменшити.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>У цьому файлі немає звуку, який можна видобути.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Читання цього файлу тривало надто довго. Можливо, він на диску, який не відповідає.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>Опис цього файлу завеликий для читання. Можливо, файл пошкоджено.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Не вдалося прочитати цей файл. Можливо, це не відео й не аудіо.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Показати</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Про Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>«%1» — не посилання і не файл, тому його пропущено.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>Файл налаштувань «%1» не є звичайним файлом, тому Nubito запускається з типовими налаштуваннями й зберігає зміни лише до виходу.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Список відтворення · %n відео</numerusform>
            <numerusform>Список відтворення · %n відео</numerusform>
            <numerusform>Список відтворення · %n відео</numerusform>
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
        <translation>MP4 · найкраща доступна</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Аудіо MP3</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>Аудіо M4A</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Оригінальне аудіо (без перекодування)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Зменшене відео · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Зменшене відео · 720p (найменше)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (без стиснення)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (без втрат, менший за WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Найкраща</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Аудіо</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>Завантаження ще тривають</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Якщо вийти, їх буде призупинено. Ви зможете продовжити їх, коли наступного разу відкриєте Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Перетягніть це на панель закладок браузера</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Браузер</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Оновлення</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Збереження</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Тека завантажень</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Змінити…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Щоразу запитувати, куди зберігати</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Зберігати перетворені файли поруч з оригіналом</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Підставляти посилання YouTube, скопійовані в буфер обміну</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Сповіщати, коли записи завершено</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Перетворені файли — це звук або зменшена копія, які ви створюєте з файлу на цьому комп’ютері. Інакше вони зберігаються в теці завантажень.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитри</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Мови</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Коди мов через кому, наприклад en або en,fr. Зберігаються як .vtt поруч із відео.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Вхід</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Використовувати вхід у YouTube з браузера</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Не використовувати</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Потрібно лише для відео з віковими обмеженнями, приватних або доступних лише спонсорам каналу. Nubito використає вхід у YouTube із цього браузера.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Кнопка для браузера</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Перетягніть це на панель закладок браузера:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Копіювати код букмарклета</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>На будь-якій сторінці YouTube натисніть цю закладку, щоб надіслати відео до Nubito. Якщо перетягування не працює, створіть нову закладку й вставте скопійований код як її адресу.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Автоматично перевіряти наявність нових версій</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Перевірити зараз</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Рушій завантаження</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Оновлювати автоматично щотижня</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Перевстановити рушій</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp — це вільний інструмент, який виконує завантаження. Брандмауер, як-от OpenSnitch, може запитати про нього. Він з’єднується з GitHub, щоб оновлюватися, і з сайтами, з яких ви зберігаєте. &lt;a href=&quot;%1&quot;&gt;Докладніше&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Остання перевірка: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Раз на тиждень Nubito перевіряє на %1, чи вийшла новіша версія. Жодних даних про вас чи ваші завантаження не надсилається.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Оновлення…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (збірка %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>щойно</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n секунду тому</numerusform>
            <numerusform>%n секунди тому</numerusform>
            <numerusform>%n секунд тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n секунду тому</numerusform>
            <numerusform>%n секунди тому</numerusform>
            <numerusform>%n секунд тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунди</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>через %n секунду</numerusform>
            <numerusform>через %n секунди</numerusform>
            <numerusform>через %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>через %n хвилину</numerusform>
            <numerusform>через %n хвилини</numerusform>
            <numerusform>через %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>через %n хвилину</numerusform>
            <numerusform>через %n хвилини</numerusform>
            <numerusform>через %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>через %n годину</numerusform>
            <numerusform>через %n години</numerusform>
            <numerusform>через %n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>через %n годину</numerusform>
            <numerusform>через %n години</numerusform>
            <numerusform>через %n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>через %n день</numerusform>
            <numerusform>через %n дні</numerusform>
            <numerusform>через %n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>учора</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>завтра</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n тиждень тому</numerusform>
            <numerusform>%n тижні тому</numerusform>
            <numerusform>%n тижнів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>через %n тиждень</numerusform>
            <numerusform>через %n тижні</numerusform>
            <numerusform>через %n тижнів</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>минулого тижня</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>наступного тижня</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n місяць тому</numerusform>
            <numerusform>%n місяці тому</numerusform>
            <numerusform>%n місяців тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>через %n місяць</numerusform>
            <numerusform>через %n місяці</numerusform>
            <numerusform>через %n місяців</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>минулого місяця</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>наступного місяця</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n рік тому</numerusform>
            <numerusform>%n роки тому</numerusform>
            <numerusform>%n років тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>через %n рік</numerusform>
            <numerusform>через %n роки</numerusform>
            <numerusform>через %n років</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>минулого року</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>наступного року</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Фрагментів одночасно</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Записів одночасно</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Обмежити швидкість завантаження</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Обмеження швидкості</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Одиниця обмеження швидкості</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Потокове відео надходить фрагментами, і кожне завантаження отримує стільки з них одночасно; звичайний файл надходить цілим. «Записів одночасно» — це скільки завантажень і перетворень виконуються паралельно; якщо зменшити це число, поточні спершу завершаться. Обмеження швидкості тримає кожне завантаження в межах заданої швидкості, а фрагменти потокового відео тоді завантажуються по одному.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Не давати комп’ютеру засинати, поки виконуються завдання</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>Теки %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 не є текою.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>Тека %1 належить іншому користувачеві.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Тека %1 доступна іншим користувачам.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Інший запуск Nubito ще триває.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito вже запущено, але з ним не вдається зв’язатися: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito вже запущено, але він не відповів.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito не може очікувати на наступні запуски: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Не передано: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito вже запущено, але з ним не вдається зв’язатися.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Цей запуск нічого не змінює.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Наступні запуски Nubito не зможуть зв’язатися з цим екземпляром.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito вже запущено, але він був надто зайнятий, щоб відповісти.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Цей Nubito не може відповідати на команди.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Вирівняти гучність</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Зближує тихі й гучні фрагменти до комфортного рівня. Звук буде перекодовано.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Залишити лише частину звуку. Час указується у хвилинах і секундах, наприклад 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>від</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Початок фрагмента</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>до</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Кінець фрагмента</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>кінець</translation>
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
        <translation>Введіть швидкість цифрами, щонайменше 1 КБ/с, наприклад %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Виконується</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>У вас найновіша версія.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 — найновіша версія.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito не вдалося перевірити наявність оновлень.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити наявність оновлень</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Зберегти тут</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>«nubito --help» перелічує команди та їхні параметри.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чекає</translation>
    </message>
    <message>
        <source>running</source>
        <translation>виконується</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>призупинено</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>не вдалося</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>перетворення</translation>
    </message>
    <message>
        <source>download</source>
        <translation>завантаження</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Nubito не запущено. Запустіть його командою «nubito --headless» або відкрийте його вікно.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito відхилив команду.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Не вдалося запустити Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito запущено, але його вікно так і не відповіло.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Не вдалося запустити Nubito без вікна.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito відповів списком, який не вдається прочитати.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>«%1» — не вебадреса.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>«%1» — не файл.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Обрізати звук можна лише в одного файлу за раз.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>Не вдається прочитати список у %1.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Немає завдання з ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito завершив роботу, тож ці завдання не закінчаться.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Обрізати можна лише одне відео за раз, а не список відтворення.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Оновлення програми</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Доступна нова версія Nubito.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Доступна версія Nubito %1, у вас — %2. Бажаєте завантажити її зараз?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустити цю версію</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Нагадати пізніше</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Нотатки до випуску</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Перевірку оновлень перервано. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Сервер оновлень повернув помилку (HTTP %1). Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Сервер оновлень надто довго не відповідав. Спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito не вдалося зв’язатися із сервером оновлень. Перевірте з’єднання з інтернетом і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Не вдалося прочитати дані про оновлення з сервера. Спробуйте пізніше.</translation>
    </message>
</context>
</TS>
