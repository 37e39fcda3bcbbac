<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>ファイルを開く…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito について</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito について</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>動画や音声をコンピューターに保存・変換します。</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Web から：YouTube などのサイトのリンクを貼り付けて、360p から 4K までの画質か音声のみを選ぶと、Nubito が再生リストや字幕も含めて取り出し、お使いのコンピューターに保存します。</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>コンピューターから：動画や音声のファイルをドロップすると、音声の抽出、形式の変換、トリミング、音量の均一化、動画の縮小ができます。</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>無料で使用・共有できます。</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>自由なオープンソースのツールで作られています：</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>YouTube および Google とは関係ありません。保存する許可がある動画のみをダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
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
        <translation>使い方：nubito [LINK|FILE…]
        nubito コマンド [オプション…] [引数…]

コマンドを指定しないと、Nubito はウィンドウを開くか、実行中の Nubito にリンクや
ファイルを渡します。

コマンド：
  add LINK…            Web リンクのダウンロードをキューに追加します。
  convert FILE…        動画・音声ファイルの変換をキューに追加します。
  list                 ダウンロードと変換を表示します。
  pause ID…|--all      項目を一時停止します。
  resume ID…|--all     項目を再開します。
  remove ID…|--all     項目を一覧から削除します（完了したファイルは残ります）。
  clear-finished       完了した項目を一覧から削除します。
  wait [ID…]           項目が終わるまで見守ります。

オプション：
  --headless           ウィンドウなしでキューを実行します。
  -h, --help           このヘルプを表示します（コマンドと一緒ならそのヘルプ）。
  --version            Nubito のバージョンを表示します。

コマンドは、ウィンドウの有無にかかわらず実行中の Nubito とやり取りします。
実行中のものがなければ、add と convert はウィンドウなしで起動し、list は保存された
一覧を読み込みます。ID は先頭の数文字で指定できます。

終了ステータス：成功したら 0、何かが失敗したら 1、コマンドの使い方が誤っていたら
2、wait が中断されたら 130。
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 の後には何も指定できませんが、「%2」が指定されました。</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>このコマンドのオプションを表示します。</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Nubito が実行されていないとき、ウィンドウなしではなくウィンドウ付きで起動します。</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>各 Web リンクのダウンロードをキューに追加します。</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>動画や音声の Web アドレス。</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>保存する形式：%1。指定しない場合は、ウィンドウで選んだ形式。</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>字幕も保存します（音声では無効）。</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>各リンクの再生リスト全体を保存します。</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>各動画・音声ファイルの変換をキューに追加します。</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>動画・音声ファイル。</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>作成する形式：%1。指定しない場合は、ウィンドウで選んだ形式。</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>この時刻以降の音声を残します（例：1:30）。</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>この時刻までの音声を残します（例：2:45）。</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>音量を均一にします。</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>ダウンロードと変換を新しい順に表示します。</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>項目を、保存された一覧と同じ形の JSON 配列 1 つとして出力します。</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>項目を一時停止します。</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>項目を再開します。</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>項目を一覧から削除します。完了したファイルはディスクに残ります。</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>nubito list が表示する項目の ID、またはその先頭部分。</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>一覧のすべての項目。</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>完了した項目を一覧から削除します。</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>項目（ID を指定しない場合は待機中・実行中のもの）が終わるまで見守ります。すべて完了したら 0、いずれかが失敗・一時停止・削除されたら 1 で終了します。</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 は 1 回しか指定できません。</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>「%1」はリンク用の形式ではありません。次から選んでください：%2。</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>「%1」はファイル用の形式ではありません。次から選んでください：%2。</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add にはリンクが 1 つ以上必要です。</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert にはファイルが 1 つ以上必要です。</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 には項目の ID か --all のどちらか一方が必要です。</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 は引数を取りませんが、「%2」が指定されました。</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>この時刻以降の動画を保存します（例：1:30、リンクは 1 つのみ）。</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>この時刻までの動画を保存します（例：2:45、リンクは 1 つのみ）。</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>%1 倍速</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>音声を変換できませんでした：変換結果に音声が含まれていません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>動画を小さくできませんでした：変換結果に映像が含まれていません。</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito はまだセットアップ中です。完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>元のファイルが移動または削除されました。</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>終了位置は開始位置より後にしてください。</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>開始位置がファイルの長さ（%1）を超えています。</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>この動画はすでに十分小さいサイズです。縮小したコピーのほうが大きくなったため、Nubito は元のファイルだけを残しました。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>音声を変換できませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>動画を小さくできませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>音声を変換できませんでした：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>動画を小さくできませんでした：%1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>完了 · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation>（元は %1）</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · 確認できませんでした</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>動画と音声 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>動画と音声</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>フォルダーを選択</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>Qt の Wayland プラットフォームプラグインがインストールされていません（qt6-wayland パッケージ）</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>Qt のプラットフォームプラグイン「%1」がインストールされていません</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>X11 ディスプレイが設定されていません（DISPLAY 変数が空です）</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>「%1」で応答する Wayland コンポジターがありません</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>「%1」で応答する X11 サーバーがありません</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito のウィンドウを開けません：%1。</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>ダウンロードエンジンがまだインストールされていません。セットアップが完了するまで待ってから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>開始しています…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>動画 %1/%2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>再試行しています（%1/2）…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>ダウンロードに失敗しました。</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>ダウンロードは終了しましたが、ファイルは保存されませんでした。</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>ダウンロードは終了しましたが、そのファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>完了</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>完了 · %n 本の動画</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>完了 · %n 本の動画</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · 一部は利用できませんでした</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>完了 · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 「設定」→「サインイン」をお試しください。</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>最後</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 保存済み</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp がファイル名以外の内容を返しました。</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>サイトから音声ではなく Web ページが送られてきました。</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>サイトから動画ではなく Web ページが送られてきました。</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>サイトから音声ではなくテキストが送られてきました。</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>サイトから動画ではなくテキストが送られてきました。</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>サイトから動画でも音声でもないファイルが送られてきました。</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · 確認できませんでした</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>セットアップの進捗</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Nubito をセットアップしています（初回のみ、約 100 MB）</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>ツールをもう一度セットアップします</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>OpenSnitch などのファイアウォールが yt-dlp について確認を求めてきても問題ありません。[なぜ？](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>%1 をダウンロードできませんでした。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 のチェックサムが一致しないため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 は開発者の署名がないため、インストールしませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>%1 を展開できませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>リクエストがタイムアウトしました。</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>インストールを中止しました。</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito にはシステムの ffmpeg と ffprobe が必要です。パッケージマネージャーで ffmpeg パッケージをインストールしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>インストール用のフォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>yt-dlp をダウンロードしています（1/4）…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>yt-dlp のチェックサム</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>JavaScript ランタイムをダウンロードしています（2/4）…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>deno のチェックサム</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>%1 をダウンロードしています（%2/4）…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>仕上げています…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>%1 を %2 に配置できませんでした：%3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>%1 を実行可能にできませんでした。</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>接続が閉じられました。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>%1 をダウンロードできませんでした。転送が遅すぎたため中止しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>%1 をダウンロードできませんでした。時間がかかりすぎたため中止しました。インターネット接続を確認してください。</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>%1 の空き容量が足りないため、%2 をインストールできません。空き容量を増やしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito には %1 への書き込み権限がないため、%2 をインストールできませんでした。</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1（システム）</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp がバージョン以外の内容を返しました。アップデートするか、インストールし直してください。</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>動画や音声を保存・変換</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>YouTube などのサイトのリンクを貼り付けると、Nubito が動画またはその音声だけを取り出して、お使いのコンピューターに保存します。

または、動画や音声のファイルをドロップすると、音声の抽出、形式の変換、トリミング、動画の縮小ができます。</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  削除済み</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>一覧は空です。</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>選択したファイルをこの形式に変換（Enter）</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>音声を抽出</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>小さい MP4 のコピーを保存します。元の動画は変更されません。</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>音声を変換</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>音声のみを残す</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>動画を小さくする</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>「%1」は音声をそのまま残します。最も速く、音質も劣化しません。</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito はまだセットアップ中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>変換する動画や音声のファイルを選択</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n 個のファイル · それぞれ個別のファイルとして保存されます</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>このコンピューター上の動画</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>このコンピューター上の音声</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>%1 音声</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>時間は分と秒で入力してください（例：1:30）。</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>終了位置は開始位置より後にしてください。</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>開始位置がファイルの長さ（%1）を超えています。</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>ダウンロードの保存先フォルダーを選択します</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>完了した項目を消去</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>完了した項目を一覧から削除します</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>選択</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>元のファイルと同じ場所に保存</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>保存先：%1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito を終了しています。</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>「%1」は開きませんでした：Nubito はウィンドウなしで実行中です。リンクは「nubito add」でキューに追加できます。</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito は既に実行中で、そのキューが動いています。</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito はウィンドウなしで実行中です。「nubito add」でリンクをキューに追加し、「nubito list」で一覧を表示します。Ctrl+C で実行中の処理を一時停止して終了します。</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito は実行中ですが、接続できません：%1。</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>一度に渡された量が多すぎます。</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito は実行中ですが、忙しくて応答できませんでした。</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito は実行中ですが、応答せずに接続を閉じました。</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito は実行中ですが、応答がありませんでした。</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>要求を理解できませんでした。</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>この Nubito にはウィンドウがあるため、終了しません。</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>「%1」はリンク用の形式ではありません。</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>「%1」は Web アドレスではありません。</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>「%1」はファイル用の形式ではありません。</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>音声をトリミングできるのは一度に 1 ファイルだけです。</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito はまだセットアップ中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>「%1」はどの項目の ID でもありません。</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>%1 で始まる ID の項目が複数あります。もっと長く指定してください。</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>ID が %1 の項目はありません。</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>トリミングできるのは一度に 1 本の動画だけで、再生リストはできません。</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>リンク「%1」には、リンクに含まれるはずのない制御文字が含まれているため、開きません。</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>リンク「%1」は Nubito が受け付ける長さ（%2 文字）を超えているため、開きません。</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>ファイル名「%1」は Nubito が受け付ける長さ（%2 文字）を超えているため、ファイルを開きません。</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Waiting…</source>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>一時停止中 — ▶︎ を押すと再開します</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito は一覧を保存できませんでした（%1）。変更のたびに再試行します。</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>一時停止中 · 再開すると区間を最初からやり直します</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>一時停止中 — ▶︎ を押すと区間を最初からやり直します</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>ダウンロードと変換</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>音声を抽出…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>元のファイルを表示</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>もう一度変換…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>リンクをコピー</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>もう一度ダウンロード</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>一覧から削除</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>音声を抽出</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーに表示</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>一覧から削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>縮小した動画 · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>音声</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>トリミング %1～%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>末尾</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>音量均一化済み</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · 再生リスト</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>進捗</translation>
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
        <translation>%1 を起動できませんでした（%2）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>%1 の終了状態を取得できませんでした（%2）。</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 は読み取れないメッセージを出して終了しました。</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n 件をダウンロード中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>%n 件をダウンロード中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n 個のファイルを変換中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n 個のファイルを変換中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>%n 件をダウンロード・変換中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Nubito のウィンドウモジュールが見つかりません：%1。</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Nubito のウィンドウモジュールを読み込めません：%1。</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>リンクを貼り付けるか、動画・音声をドロップ</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>リンク、またはファイルマネージャーでコピーした動画や音声のファイルを貼り付けます</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>ファイルを選択…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>変換する動画や音声のファイルをこのコンピューターから選択します</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n 個のファイル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>再生リスト全体</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>選択した形式でダウンロード（Enter）</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>このリンクを読み取れませんでした。</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>このリンクの説明は大きすぎて読み込めません。</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>動画の一部だけをダウンロードします。時間は分と秒で指定します（例：1:30）。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito について</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>このファイルには縮小できる動画がありません。</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>このファイルには抽出できる音声がありません。</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>このファイルの読み取りに時間がかかりすぎました。応答しないドライブ上にある可能性があります。</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>このファイルの情報が大きすぎて読み取れません。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>このファイルを読み取れませんでした。動画や音声のファイルではない可能性があります。</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>表示</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito について</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>「%1」はリンクでもファイルでもないため、無視されます。</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>設定ファイル「%1」は通常のファイルではないため、Nubito は既定の設定で起動し、変更は終了するまでしか保持されません。</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>再生リスト · %n 本の動画</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>最大 %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · 利用可能な最高画質</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p（4K）</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 音声</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>M4A 音声</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>オリジナル音声（再エンコードなし）</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>縮小した動画 · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>縮小した動画 · 720p（最小）</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV（非圧縮）</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC（可逆圧縮、WAV より小さい）</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>最高画質</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>音声</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>ダウンロードがまだ進行中です</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>終了すると、ダウンロードは一時停止されます。次に Nubito を開いたときに再開できます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>これをブラウザーのブックマークバーにドラッグしてください</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>ブラウザー</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>毎回保存先を確認する</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>変換したファイルを元のファイルと同じ場所に保存する</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>クリップボードにコピーした YouTube のリンクを自動で入力する</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>項目の完了時に通知する</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>変換したファイルとは、このコンピューター上のファイルから作成した音声や縮小コピーのことです。この設定がオフの場合は、ダウンロードフォルダーに保存されます。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>言語コードをカンマ区切りで指定します（例：en、en,fr）。動画と同じ場所に .vtt として保存されます。</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>サインイン</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>YouTube のサインイン情報を使うブラウザー</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>年齢制限付き、非公開、メンバー限定の動画にのみ必要です。Nubito はそのブラウザーの YouTube ログイン情報を使用します。</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>ブラウザー用ボタン</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>これをブラウザーのブックマークバーにドラッグしてください：</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>ブックマークレットのコードをコピー</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>YouTube の任意のページでこのブックマークをクリックすると、動画を Nubito に送信します。ドラッグできない場合は、新しいブックマークを作成し、コピーしたコードをその URL として貼り付けてください。</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>アプリのアップデート</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>新しいバージョンを自動的に確認する</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>ダウンロードエンジン</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>毎週自動的にアップデートする</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>今すぐアップデート</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>エンジンを再インストール</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp はダウンロードを行う自由なツールです。OpenSnitch などのファイアウォールがこれについて確認を求めることがあります。yt-dlp は自身のアップデートのために GitHub に接続し、保存元のサイトにも接続します。&lt;a href=&quot;%1&quot;&gt;詳細&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>コピー済み</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>最終確認：%1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Nubito は週に一度、新しいバージョンがあるかどうかを %1 に問い合わせます。あなたやダウンロードに関する情報は一切送信されません。</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>アップデート中…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1（ビルド %2）</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>たった今</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n 秒前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>%n 秒後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n 分前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n 分後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n 時間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>%n 時間後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n 時間後</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n 日前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n 日後</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>明日</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n 週間前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n 週間後</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>来週</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n か月前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n か月後</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>先月</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>来月</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n 年前</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n 年後</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>昨年</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>来年</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>速度</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>同時に取得する断片数</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>同時に処理する項目数</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>ダウンロード速度を制限</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度制限</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>速度制限の単位</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>ストリーミング動画は断片に分かれて届き、各ダウンロードはこの数だけ同時に取得します。通常のファイルはまとめて届きます。「同時に処理する項目数」は並行して実行するダウンロードと変換の数で、減らすと実行中のものが先に完了します。速度制限を設定すると各ダウンロードはその速度以下に抑えられ、ストリーミング動画の断片は 1 つずつ取得されます。</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>処理中はコンピューターをスリープさせない</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito はフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>フォルダー %1 は別のユーザーが所有しています。</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>フォルダー %1 は他のユーザーからアクセスできる状態です。</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Nubito の別の起動処理がまだ進行中です。</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito は既に実行中ですが、接続できません：%1。</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito は既に実行中ですが、応答がありませんでした。</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito は以降の起動を待ち受けできません：%1。</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> 次の項目は渡されませんでした：%1。</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito は既に実行中ですが、接続できません。</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> この起動では何も変更されません。</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>以降に起動した Nubito はこの Nubito に接続できません。</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito は既に実行中ですが、処理中のため応答できませんでした。</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>この Nubito はコマンドに応答できません。</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>音量を均一化</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>静かな部分と大きな音の部分の差を縮め、聞きやすい音量にそろえます。音声は再エンコードされます。</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>トリミング</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>音声の一部だけを残します。時間は分と秒で指定します（例：1:30）。</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>トリミングの開始位置</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>トリミングの終了位置</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>最後</translation>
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
        <translation>速度は数字で、1 KB/s 以上を入力してください（例：%1）。</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>処理中</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>最新の状態です。</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 が最新のバージョンです。</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito はアップデートを確認できませんでした。</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートを確認</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>ここに保存</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>「nubito --help」でコマンドとそのオプションを一覧できます。</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Nubito が実行されていません。「nubito --headless」で起動するか、ウィンドウを開いてください。</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito がコマンドを拒否しました。</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nubito を起動できませんでした：%1。</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito を起動しましたが、ウィンドウが応答しませんでした。</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nubito をウィンドウなしで起動できませんでした。</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito から読み取れない一覧が返されました。</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>「%1」は Web アドレスではありません。</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>「%1」はファイルではありません。</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>音声をトリミングできるのは一度に 1 ファイルだけです。</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>%1 の一覧を読み取れません。</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>ID が %1 の項目はありません。</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito が終了したため、これらの項目は終わりません。</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>トリミングできるのは一度に 1 本の動画だけで、再生リストはできません。</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Nubito の新しいバージョンが利用可能です。</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 が利用可能です（現在のバージョンは %2）。今すぐダウンロードしますか？</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>アップデートの確認が中断されました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>アップデートサーバーがエラーを返しました（HTTP %1）。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>アップデートサーバーの応答に時間がかかりすぎました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito はアップデートサーバーに接続できませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>サーバーから受け取ったアップデート情報を読み取れませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
</TS>
