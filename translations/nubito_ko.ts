<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>파일 열기…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito 정보</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito 정보</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>컴퓨터에서 동영상과 오디오를 저장하고 변환합니다.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>웹에서: YouTube나 다른 사이트의 링크를 붙여넣고 360p부터 4K까지의 화질 또는 오디오만 선택하면, Nubito가 재생목록과 자막까지 추출해 내 컴퓨터에 저장합니다.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>컴퓨터에서: 동영상이나 오디오 파일을 끌어다 놓으면 오디오를 추출하거나, 형식을 바꾸거나, 자르거나, 음량을 고르게 하거나, 동영상 크기를 줄일 수 있습니다.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>무료로 사용하고 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>자유 오픈 소스 도구를 기반으로 합니다:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>YouTube 또는 Google과 관련이 없습니다. 저장 권한이 있는 동영상만 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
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
        <translation>사용법: nubito [LINK|FILE…]
        nubito 명령 [옵션…] [인수…]

명령 없이 실행하면 Nubito는 창을 열거나, 실행 중인 Nubito에 링크와 파일을
넘깁니다.

명령:
  add LINK…            웹 링크의 다운로드를 대기열에 추가합니다.
  convert FILE…        동영상·오디오 파일의 변환을 대기열에 추가합니다.
  list                 다운로드와 변환을 보여 줍니다.
  pause ID…|--all      항목을 일시 정지합니다.
  resume ID…|--all     항목을 다시 시작합니다.
  remove ID…|--all     항목을 목록에서 뺍니다. 완료된 파일은 남습니다.
  clear-finished       완료된 항목을 목록에서 뺍니다.
  wait [ID…]           항목이 끝날 때까지 지켜봅니다.

옵션:
  --headless           창 없이 대기열을 실행합니다.
  -h, --help           이 도움말을, 명령과 함께 쓰면 그 명령의 도움말을 보여 줍니다.
  --version            Nubito 버전을 보여 줍니다.

명령은 창이 있든 없든 실행 중인 Nubito와 통신합니다. 실행 중인 것이 없으면
add와 convert는 창 없이 하나를 시작하고, list는 저장된 목록을 읽습니다. ID는
앞의 몇 글자만 입력해도 됩니다.

종료 상태: 모두 잘되면 0, 무언가 실패하면 1, 명령을 잘못 쓰면 2, wait가
중단되면 130.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 뒤에는 아무것도 올 수 없지만 “%2”이(가) 주어졌습니다.</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>이 명령의 옵션을 보여 줍니다.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>실행 중인 Nubito가 없을 때 창 없이가 아니라 창과 함께 시작합니다.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>각 웹 링크의 다운로드를 대기열에 추가합니다.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>동영상이나 오디오의 웹 주소.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>저장할 형식: %1. 지정하지 않으면 창에서 고른 형식.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>자막도 저장합니다(오디오에는 해당 없음).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>각 링크의 재생목록 전체를 저장합니다.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>각 동영상·오디오 파일의 변환을 대기열에 추가합니다.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>동영상·오디오 파일.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>만들 형식: %1. 지정하지 않으면 창에서 고른 형식.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>이 시각부터의 오디오를 남깁니다(예: 1:30).</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>이 시각까지의 오디오를 남깁니다(예: 2:45).</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>음량을 고르게 합니다.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>다운로드와 변환을 최신순으로 보여 줍니다.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>항목을 저장된 목록 형식의 JSON 배열 하나로 출력합니다.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>항목을 일시 정지합니다.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>항목을 다시 시작합니다.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>항목을 목록에서 뺍니다. 완료된 파일은 디스크에 남습니다.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>nubito list가 보여 주는 항목 ID 또는 그 앞부분.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>목록의 모든 항목.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>완료된 항목을 목록에서 뺍니다.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>항목(ID가 없으면 대기 중이거나 실행 중인 항목)이 끝날 때까지 지켜봅니다. 모두 완료되면 0, 하나라도 실패하거나 일시 정지되거나 빠지면 1로 종료합니다.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1은(는) 한 번만 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>“%1”은(는) 링크용 형식이 아닙니다. 다음 중 하나를 고르세요: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>“%1”은(는) 파일용 형식이 아닙니다. 다음 중 하나를 고르세요: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add에는 링크가 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert에는 파일이 하나 이상 필요합니다.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1에는 항목 ID나 --all 중 하나만 필요합니다.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1은(는) 인수를 받지 않지만 “%2”이(가) 주어졌습니다.</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>이 시각부터의 동영상을 저장합니다(예: 1:30, 링크 하나만).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>이 시각까지의 동영상을 저장합니다(예: 2:45, 링크 하나만).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>%1배속</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>오디오를 변환하지 못했습니다: 결과에 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>동영상 크기를 줄이지 못했습니다: 결과에 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito 초기 설정이 아직 진행 중입니다. 설정이 끝난 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>원본 파일이 이동되었거나 삭제되었습니다.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>끝 지점은 시작 지점보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>시작 지점이 파일의 끝(%1)을 넘었습니다.</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>이 동영상은 이미 작습니다. 크기를 줄인 사본이 오히려 더 커서 Nubito가 원본만 남겼습니다.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>오디오를 변환하지 못했습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>동영상 크기를 줄이지 못했습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>오디오를 변환하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>동영상 크기를 줄이지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>완료 · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (원래 %1)</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · 확인하지 못함</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>동영상 및 오디오 (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>동영상 및 오디오</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>폴더 선택</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>Qt의 Wayland 플랫폼 플러그인이 설치되어 있지 않습니다(qt6-wayland 패키지)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>Qt 플랫폼 플러그인 “%1”이(가) 설치되어 있지 않습니다</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>X11 디스플레이가 설정되어 있지 않습니다(DISPLAY 변수가 비어 있음)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>“%1”에서 응답하는 Wayland 컴포지터가 없습니다</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>“%1”에서 응답하는 X11 서버가 없습니다</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito 창을 열 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>다운로드 엔진이 아직 설치되지 않았습니다. 초기 설정이 끝난 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>시작하는 중…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>%1 남음</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>동영상 %1/%2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>다시 시도하는 중 (%1/2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>다운로드에 실패했습니다.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>다운로드가 끝났지만 파일이 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>다운로드가 끝났지만 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>완료</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>완료 · 동영상 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>완료 · 동영상 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · 일부 동영상은 받을 수 없음</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>완료 · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 ‘설정 → 로그인’을 확인해 보세요.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>끝</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 저장됨</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp가 파일 이름 외의 내용을 응답했습니다.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>사이트가 오디오 대신 웹 페이지를 보냈습니다.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>사이트가 동영상 대신 웹 페이지를 보냈습니다.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>사이트가 오디오 대신 텍스트를 보냈습니다.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>사이트가 동영상 대신 텍스트를 보냈습니다.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>사이트가 동영상도 오디오도 아닌 파일을 보냈습니다.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · 확인하지 못함</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>초기 설정</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>초기 설정 진행률</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Nubito 초기 설정 중 (한 번만, 약 100MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>도구를 다시 설정합니다</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>OpenSnitch 같은 방화벽이 yt-dlp에 대해 물어보는 것은 정상입니다. [이유는?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>%1 다운로드에 실패했습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1의 체크섬이 일치하지 않아 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1에 개발자 서명이 없어 설치하지 않았습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>%1 압축을 풀 수 없습니다.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>문제가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>설치가 중단되었습니다.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito에는 시스템의 ffmpeg 및 ffprobe가 필요합니다. 패키지 관리자로 ffmpeg 패키지를 설치한 다음 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>설치에 사용할 %1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>yt-dlp 다운로드 중 (1/4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>yt-dlp 체크섬</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>JavaScript 런타임 다운로드 중 (2/4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>deno 체크섬</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>%1 다운로드 중 (%2/4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>마무리하는 중…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>%1 파일을 %2에 넣을 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>%1 파일을 실행 가능하게 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>%1 다운로드에 실패했습니다. 전송 속도가 너무 느려 중단했습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>%1 다운로드에 실패했습니다. 시간이 너무 오래 걸려 중단했습니다. 인터넷 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>%1에 %2을(를) 설치할 여유 공간이 부족합니다. 공간을 확보한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito에 %1에 쓸 권한이 없어 %2을(를) 설치하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>아직 설치되지 않음</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (시스템)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp가 버전 외의 내용을 응답했습니다. 업데이트하거나 다시 설치하세요.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>동영상과 오디오를 저장하거나 변환하세요</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>YouTube나 다른 사이트의 링크를 붙여넣으면 Nubito가 동영상이나 오디오만 추출해 내 컴퓨터에 저장합니다.

또는 동영상이나 오디오 파일을 끌어다 놓아 오디오를 추출하거나, 형식을 바꾸거나, 자르거나, 동영상 크기를 줄일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  뺌</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>목록이 비어 있습니다.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>파일</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>선택한 파일을 이 형식으로 변환 (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>크기 줄이기</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>더 작은 MP4 사본을 저장합니다. 원본 동영상은 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>오디오 변환</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>오디오만 남기기</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>동영상 크기 줄이기</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>‘%1’은(는) 오디오를 그대로 유지합니다. 가장 빠르고 음질 손실도 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito 초기 설정이 아직 진행 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>변환할 동영상 또는 오디오 파일을 선택하세요</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>선택</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>파일 %n개 · 각각 별도의 파일로 저장됩니다</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>이 컴퓨터의 동영상</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>이 컴퓨터의 오디오</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>%1 오디오</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>시간은 분과 초로 입력하세요(예: 1:30).</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>끝 지점은 시작 지점보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>시작 지점이 파일의 끝(%1)을 넘었습니다.</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>다운로드를 저장할 폴더를 선택합니다</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>완료된 항목 지우기</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>완료된 항목을 목록에서 제거합니다</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>선택</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>원본 옆에 저장</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>저장 위치: %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito를 종료하는 중입니다.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>“%1”을(를) 열지 않았습니다. Nubito가 창 없이 실행 중입니다. 링크는 “nubito add”로 대기열에 추가합니다.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito가 이미 실행 중이며, 그 대기열이 실행되고 있습니다.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito가 창 없이 실행 중입니다. “nubito add”로 링크를 대기열에 추가하고 “nubito list”로 목록을 봅니다. Ctrl+C를 누르면 실행 중인 항목을 일시 정지하고 종료합니다.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito가 실행 중이지만 연결할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>한 번에 너무 많은 내용이 주어졌습니다.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito가 실행 중이지만 너무 바빠서 응답하지 못했습니다.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito가 실행 중이지만 응답 없이 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito가 실행 중이지만 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>요청을 이해하지 못했습니다.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>이 Nubito에는 창이 있으므로 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>“%1”은(는) 링크용 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1”은(는) 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>“%1”은(는) 파일용 형식이 아닙니다.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>오디오는 한 번에 파일 하나만 자를 수 있습니다.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1”은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito 초기 설정이 아직 진행 중입니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>“%1”은(는) 어떤 항목의 ID도 아닙니다.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>ID가 %1(으)로 시작하는 항목이 둘 이상입니다. 더 길게 입력하세요.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>ID가 %1인 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>한 번에 동영상 하나만 자를 수 있으며, 재생목록은 자를 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>링크 “%1”에 링크에 들어갈 수 없는 제어 문자가 있어 열지 않습니다.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>링크 “%1”이(가) Nubito가 받는 길이(%2자)보다 길어 열지 않습니다.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>파일 이름 “%1”이(가) Nubito가 받는 길이(%2자)보다 길어 파일을 열지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Waiting…</source>
        <translation>기다리는 중…</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>일시 정지됨 — ▶︎를 눌러 계속</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito가 목록을 저장하지 못했습니다(%1). 변경할 때마다 다시 시도합니다.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>일시 정지됨 · 다시 시작하면 구간을 처음부터 받습니다</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>일시 정지됨 — ▶︎를 눌러 구간을 처음부터 다시 받으세요</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>다운로드 및 변환</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>오디오 추출…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>원본 보기</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>다시 변환…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>링크 복사</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>다시 다운로드</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>목록에서 제거</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>오디오 추출</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>폴더에서 보기</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>목록에서 제거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>취소</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>축소된 동영상 · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>오디오</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>구간 %1~%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>끝</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>음량 평준화됨</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · 재생목록</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>진행률</translation>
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
        <translation>%1 실행에 실패했습니다(%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>%1의 종료 상태를 확인할 수 없습니다(%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1이(가) 읽을 수 없는 메시지를 남기고 종료되었습니다.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n개 항목 다운로드 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>%n개 항목 다운로드 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>파일 %n개 변환 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>파일 %n개 변환 중</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>%n개 항목 다운로드 및 변환 중</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Nubito 창 모듈이 없습니다: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Nubito 창 모듈을 불러올 수 없습니다: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>링크를 붙여넣거나 동영상·오디오 파일을 끌어 놓으세요</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>링크 또는 파일 관리자에서 복사한 동영상이나 오디오 파일을 붙여넣습니다</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>파일 선택…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>이 컴퓨터에서 변환할 동영상 또는 오디오 파일을 선택합니다</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>파일 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>재생목록 전체</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>선택한 형식으로 다운로드 (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>이 링크를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>이 링크의 설명이 너무 커서 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>동영상의 일부만 다운로드합니다. 시간은 분과 초로 입력합니다(예: 1:30).</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito 정보</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>이 파일에는 크기를 줄일 동영상이 없습니다.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>이 파일에는 추출할 오디오가 없습니다.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>이 파일을 읽는 데 너무 오래 걸렸습니다. 응답하지 않는 드라이브에 있는 파일일 수 있습니다.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>이 파일의 정보가 너무 커서 읽을 수 없습니다. 파일이 손상되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>이 파일을 읽을 수 없습니다. 동영상이나 오디오 파일이 아닐 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>보기</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito 정보</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>“%1”은(는) 링크도 파일도 아니어서 무시합니다.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>설정 파일 “%1”이(가) 일반 파일이 아니므로 Nubito는 기본 설정으로 시작하며, 변경 사항은 종료할 때까지만 유지됩니다.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>재생목록 · 동영상 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>최대 %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · 최고 화질</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 오디오</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>M4A 오디오</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>원본 오디오 (재인코딩 없음)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>축소된 동영상 · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>축소된 동영상 · 720p (가장 작음)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (무압축)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (무손실, WAV보다 작음)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>최고</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>오디오</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>아직 진행 중인 다운로드가 있습니다</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>끝내면 다운로드가 일시 정지됩니다. 다음에 Nubito를 열 때 이어서 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>이것을 브라우저의 북마크 표시줄로 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>브라우저</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>저장</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>매번 저장 위치 묻기</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>변환한 파일을 원본 옆에 저장</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>클립보드에 복사한 YouTube 링크 자동 입력</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>항목이 완료되면 알림</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>변환한 파일이란 이 컴퓨터의 파일에서 만든 오디오 또는 작은 사본을 말합니다. 이 옵션을 끄면 다운로드 폴더에 저장됩니다.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>쉼표로 구분한 언어 코드입니다(예: en 또는 en,fr). 동영상 옆에 .vtt 파일로 저장됩니다.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>YouTube 로그인 정보를 가져올 브라우저</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>없음</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>연령 제한, 비공개 또는 멤버십 전용 동영상에만 필요합니다. Nubito는 해당 브라우저의 YouTube 로그인 정보를 사용합니다.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>브라우저 버튼</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>이것을 브라우저의 북마크 표시줄로 끌어다 놓으세요:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>북마클릿 코드 복사</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>YouTube 페이지에서 이 북마크를 클릭하면 동영상을 Nubito로 보냅니다. 끌어다 놓기가 안 되면 새 북마크를 만들고 복사한 코드를 주소로 붙여넣으세요.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>앱 업데이트</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>새 버전 자동으로 확인</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>지금 확인</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>다운로드 엔진</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>매주 자동으로 업데이트</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>엔진 다시 설치</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp는 다운로드를 담당하는 자유 도구입니다. OpenSnitch 같은 방화벽이 이에 대해 물어볼 수 있습니다. yt-dlp는 자체 업데이트를 위해 GitHub에, 그리고 저장하려는 사이트에 연결합니다. &lt;a href=&quot;%1&quot;&gt;자세히 알아보기&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>마지막 확인: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Nubito는 일주일에 한 번 %1에 새 버전이 있는지 확인합니다. 사용자나 다운로드에 관한 정보는 전송되지 않습니다.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>업데이트 중…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (빌드 %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>방금</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n초 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>%n초 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>%n초 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n분 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n분 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n시간 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>%n시간 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n시간 후</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n일 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n일 후</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>내일</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n주 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n주 후</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>다음 주</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n개월 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n개월 후</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>지난달</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>다음 달</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n년 전</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n년 후</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>작년</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>내년</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>속도</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>동시 조각 수</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>동시 항목 수</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>다운로드 속도 제한</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>속도 제한</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>속도 제한 단위</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>스트리밍 동영상은 여러 조각으로 나뉘어 전송되며, 각 다운로드는 이 수만큼의 조각을 동시에 받습니다. 일반 파일은 한 번에 통째로 받습니다. ‘동시 항목 수’는 함께 실행되는 다운로드와 변환의 수이며, 이 값을 줄여도 이미 실행 중인 항목은 끝까지 진행됩니다. 속도 제한을 설정하면 각 다운로드가 지정한 속도를 넘지 않으며, 스트리밍 동영상의 조각을 하나씩 받습니다.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>작업이 진행되는 동안 컴퓨터를 절전 모드로 전환하지 않기</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito가 %1 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>%1 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>%1 폴더의 소유자가 다른 사용자입니다.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>%1 폴더에 다른 사용자가 접근할 수 있습니다.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>다른 Nubito 실행이 아직 진행 중입니다.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito가 이미 실행 중이지만 연결할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito가 이미 실행 중이지만 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito가 이후 실행을 기다릴 수 없습니다: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> 다음 항목은 전달되지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito가 이미 실행 중이지만 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> 이번 실행으로는 아무것도 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>이후에 실행하는 Nubito는 지금 실행 중인 Nubito에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito가 이미 실행 중이지만 너무 바빠서 응답하지 못했습니다.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>이 Nubito는 명령에 응답할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>음량 평준화</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>조용한 부분과 큰 부분의 차이를 줄여 듣기 편한 음량으로 맞춥니다. 오디오는 다시 인코딩됩니다.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>자르기</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>오디오의 일부만 남깁니다. 시간은 분과 초로 입력합니다(예: 1:30).</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>자르기 시작 지점</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>끝</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>자르기 끝 지점</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>끝</translation>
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
        <translation>속도를 숫자로 입력하세요. 1 KB/s 이상이어야 합니다(예: %1).</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>작업 중</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>최신 버전을 사용 중입니다.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 버전이 최신입니다.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito가 업데이트를 확인하지 못했습니다.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>여기에 저장</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>“nubito --help”로 명령과 옵션 목록을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>변환</translation>
    </message>
    <message>
        <source>download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>실행 중인 Nubito가 없습니다. “nubito --headless”로 시작하거나 창을 여세요.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito가 명령을 거부했습니다.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nubito를 시작할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito를 시작했지만 창이 끝내 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nubito를 창 없이 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito가 읽을 수 없는 목록으로 응답했습니다.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1”은(는) 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1”은(는) 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>오디오는 한 번에 파일 하나만 자를 수 있습니다.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>%1의 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>ID가 %1인 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito가 종료되어 이 항목들은 끝나지 않습니다.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>한 번에 동영상 하나만 자를 수 있으며, 재생목록은 자를 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Nubito의 새 버전이 있습니다.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 버전을 사용할 수 있습니다. 현재 버전은 %2입니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>업데이트 확인이 중단되었습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>업데이트 서버가 오류로 응답했습니다(HTTP %1). 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>업데이트 서버의 응답이 너무 늦습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito가 업데이트 서버에 연결할 수 없습니다. 인터넷 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>서버에서 받은 업데이트 정보를 읽을 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
</context>
</TS>
