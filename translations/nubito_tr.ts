<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Dosya aç…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito hakkında</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito hakkında</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Bilgisayarınızda video ve ses kaydedin, dönüştürün.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Web’den: YouTube’dan veya başka bir siteden bir bağlantı yapıştırın, 360p’den 4K’ya kadar bir kalite ya da yalnızca sesi seçin; Nubito da onu ayıklayıp oynatma listeleri ve altyazılarla birlikte bilgisayarınıza kaydetsin.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Bilgisayarınızdan: Bir video veya ses dosyasını buraya bırakarak sesini ayıklayın, biçimini değiştirin, kırpın, ses düzeyini dengeleyin ya da videoyu küçültün.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Ücretsiz kullanın ve paylaşın.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Özgür ve açık kaynaklı araçlar üzerine kuruludur:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>YouTube veya Google ile bağlantılı değildir. Lütfen yalnızca kaydetme izniniz olan videoları indirin.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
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
        <translation>Kullanım: nubito [LINK|FILE…]
          nubito KOMUT [SEÇENEK…] [ARGÜMAN…]

Komut verilmezse Nubito penceresini açar ya da bağlantıları ve dosyaları çalışan
Nubito’ya iletir.

Komutlar:
  add LINK…            Web bağlantılarının indirilmesini kuyruğa ekler.
  convert FILE…        Video ve ses dosyalarının dönüştürülmesini kuyruğa ekler.
  list                 İndirmeleri ve dönüştürmeleri gösterir.
  pause ID…|--all      Ögeleri duraklatır.
  resume ID…|--all     Ögeleri sürdürür.
  remove ID…|--all     Ögeleri listeden çıkarır; biten dosyalar kalır.
  clear-finished       Biten ögeleri listeden çıkarır.
  wait [ID…]           Ögeleri bitene kadar izler.

Seçenekler:
  --headless           Kuyruğu pencere olmadan çalıştırır.
  -h, --help           Bu yardımı, komutla birlikte o komutun yardımını gösterir.
  --version            Nubito’nun sürümünü gösterir.

Komutlar, pencereli ya da penceresiz, çalışan Nubito ile konuşur. Hiçbiri
çalışmıyorsa add ve convert pencere olmadan birini başlatır, list ise kayıtlı
listeyi okur. Bir ID ilk birkaç karakteriyle verilebilir.

Çıkış durumu: her şey yolunda gittiyse 0, bir şey başarısız olduysa 1, bir komut
yanlış kullanıldıysa 2, wait kesildiyse 130.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 ardından bir şey almaz, ancak “%2” verildi.</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Bu komutun seçeneklerini göster.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Hiçbir Nubito çalışmıyorsa onu penceresiz değil, penceresiyle başlat.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Her web bağlantısı için bir indirmeyi kuyruğa ekler.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Videoların ya da seslerin web adresleri.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>Ne kaydedileceği: %1. Verilmezse pencerede seçilen biçim.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Altyazıları da kaydet (ses için değil).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Her bağlantının ardındaki oynatma listesinin tamamını kaydet.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Her video ya da ses dosyası için bir dönüştürmeyi kuyruğa ekler.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Video ve ses dosyaları.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>Ne oluşturulacağı: %1. Verilmezse pencerede seçilen biçim.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Sesi bu andan itibaren tut, örneğin 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Sesi bu ana kadar tut, örneğin 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Ses düzeyini dengele.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>İndirmeleri ve dönüştürmeleri en yeniden başlayarak gösterir.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Ögeleri kayıtlı listenin biçiminde tek bir JSON dizisi olarak yazdır.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Ögeleri duraklatır.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Ögeleri sürdürür.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Ögeleri listeden çıkarır; biten dosyalar diskte kalır.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Ögelerin nubito list’in gösterdiği ID’leri ya da bunların başları.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Listedeki her öge.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Biten ögeleri listeden çıkarır.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Ögeleri (ID verilmezse bekleyen ya da çalışanları) bitene kadar izler. Hepsi bittiyse 0, biri başarısız olduysa, duraklatıldıysa ya da çıkarıldıysa 1 ile çıkar.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 yalnızca bir kez verilebilir.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>“%1” bağlantılar için bir biçim değil. Şunlardan birini seçin: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>“%1” dosyalar için bir biçim değil. Şunlardan birini seçin: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add en az bir bağlantı gerektirir.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert en az bir dosya gerektirir.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1, ögelerin ID’lerini ya da --all gerektirir, ikisini birden değil.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 argüman almaz, ancak “%2” verildi.</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Videoyu bu andan itibaren kaydet, örneğin 1:30 (tek bağlantı).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Videoyu bu ana kadar kaydet, örneğin 2:45 (tek bağlantı).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>%1× hız</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Ses dönüştürülemedi: sonuçta ses yok.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Video küçültülemedi: sonuçta video yok.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito hâlâ kuruluyor. Kurulumun bitmesini bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>Özgün dosya taşınmış ya da silinmiş.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Bitiş, başlangıçtan sonra olmalı.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Başlangıç, dosyanın sonunu aşıyor (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Bu video zaten küçük. Küçültülmüş kopya daha büyük çıktı, bu yüzden Nubito yalnızca özgün dosyayı tuttu.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Ses dönüştürülemedi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Video küçültülemedi.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Ses dönüştürülemedi: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Video küçültülemedi: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Bitti · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (önceden %1)</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · denetlenemedi</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Video ve ses (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Video ve ses</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Klasör seç</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>Qt’nin Wayland platform eklentisi kurulu değil (qt6-wayland paketi)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>Qt platform eklentisi “%1” kurulu değil</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>X11 ekranı belirtilmemiş (DISPLAY değişkeni boş)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>“%1” üzerinde yanıt veren bir Wayland birleştiricisi yok</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>“%1” üzerinde yanıt veren bir X11 sunucusu yok</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>Nubito penceresini açamıyor: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>İndirme motoru henüz kurulmadı. Kurulumun bitmesini bekleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>%1 kaldı</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>video %1/%2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Yeniden deneniyor (%1/2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>İndirme başarısız oldu.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>İndirme, hiçbir dosya kaydedilmeden sona erdi.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>İndirme bitti ancak dosyası bulunamıyor.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Bitti</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Bitti · %n video</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Bitti · %n video</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · bazıları kullanılamıyordu</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Bitti · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Ayarlar → Oturum açma bölümünü deneyin.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>son</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>yt-dlp bir dosya adından fazlasını yanıtladı.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>Site, ses yerine bir web sayfası gönderdi.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>Site, video yerine bir web sayfası gönderdi.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>Site, ses yerine metin gönderdi.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>Site, video yerine metin gönderdi.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>Site, ne video ne de ses olan bir dosya gönderdi.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · denetlenemedi</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Kurulum</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Kurulum ilerlemesi</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Nubito kuruluyor (bir kereye mahsus, yaklaşık 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Araçları yeniden kur</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>OpenSnitch gibi bir güvenlik duvarı yt-dlp hakkında soru sorarsa bu beklenen bir durumdur. [Neden?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>%1 indirilemedi. İnternet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 sağlama toplamı doğrulamasını geçemediği için kurulmadı.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 geliştiricisi tarafından imzalanmadığı için kurulmadı.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>%1 arşivden çıkarılamadı.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Bir şeyler ters gitti.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>İstek zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>Kurulum durduruldu.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>Nubito, sisteminizdeki ffmpeg ve ffprobe araçlarına ihtiyaç duyar. Paket yöneticinizle ffmpeg paketini kurun, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Kurulum için %1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>yt-dlp indiriliyor (1/4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>yt-dlp sağlama toplamları</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>JavaScript çalışma ortamı indiriliyor (2/4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>deno sağlama toplamı</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>%1 indiriliyor (%2/4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Tamamlanıyor…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>%1, %2 konumuna yerleştirilemedi: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>%1 çalıştırılabilir yapılamadı.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>Bağlantı kapatıldı.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>%1 indirilemedi: veriler çok yavaş geldiği için indirme durduruldu. İnternet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>%1 indirilemedi: çok uzun sürdüğü için indirme durduruldu. İnternet bağlantınızı denetleyin.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>%1 içinde %2 kurulumu için yeterli boş alan yok. Biraz yer açın, ardından yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Nubito’nun %1 içine yazma izni olmadığı için %2 kurulamadı.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Henüz kurulmadı</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (sistem)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>yt-dlp bir sürüm numarasından fazlasını yanıtladı. Güncelleyin ya da yeniden kurun.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Video ve ses kaydedin ya da dönüştürün</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>YouTube’dan veya başka bir siteden bir bağlantı yapıştırın; Nubito videoyu ya da yalnızca sesini ayıklayıp bilgisayarınıza kaydetsin.

Ya da bir video veya ses dosyasını buraya bırakarak sesini ayıklayın, biçimini değiştirin, kırpın veya videoyu küçültün.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  çıkarıldı</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>Liste boş.</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TÜR</translation>
    </message>
    <message>
        <source>STATE</source>
        <translation>DURUM</translation>
    </message>
    <message>
        <source>PROGRESS</source>
        <translation>İLERLEME</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>BAŞLIK</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DOSYA</translation>
    </message>
</context>
<context>
    <name>FileControls</name>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Convert the chosen files with this format (Return)</source>
        <translation>Seçilen dosyaları bu biçime dönüştür (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Sesi ayıkla</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Daha küçük bir MP4 kopyası kaydeder. Özgün video değiştirilmez.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Sesi dönüştür</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Yalnızca sesi tut</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Videoyu küçült</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>“%1” sesi olduğu gibi bırakır: en hızlısıdır ve kalite kaybı olmaz.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>Nubito hâlâ kuruluyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Dönüştürülecek video veya ses dosyalarını seçin</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Seç</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n dosya · her biri ayrı bir dosya olarak kaydedilir</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Bu bilgisayardaki video</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Bu bilgisayardaki ses</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>%1 ses</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Süreleri dakika ve saniye olarak yazın, örneğin 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>Bitiş, başlangıçtan sonra olmalı.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>Başlangıç, dosyanın sonunu aşıyor (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>İndirmelerin kaydedileceği klasörü seçin</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Bitenleri temizle</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Biten girdileri listeden kaldır</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Özgün dosyanın yanına kaydediliyor</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>%1 konumuna kaydediliyor</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>Nubito kapanıyor.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>“%1” açılmadı: Nubito penceresiz çalışıyor. “nubito add” bir bağlantıyı kuyruğa ekler.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>Nubito zaten çalışıyor; çalışan kuyruk onunki.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>Nubito penceresiz çalışıyor. “nubito add” bir bağlantıyı kuyruğa ekler, “nubito list” listeyi gösterir; Ctrl+C çalışanları duraklatır ve Nubito’yu kapatır.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>Nubito çalışıyor ancak ona ulaşılamıyor: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Bir kerede çok fazla şey verildi.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>Nubito çalışıyor ancak yanıt veremeyecek kadar meşguldü.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>Nubito çalışıyor ancak bağlantıyı yanıt vermeden kapattı.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>Nubito çalışıyor ancak yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>İstek anlaşılamadı.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Bu Nubito’nun bir penceresi var; açık kalıyor.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>“%1” bağlantılar için bir biçim değil.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1” bir web adresi değil.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>“%1” dosyalar için bir biçim değil.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Bir seferde yalnızca bir dosyanın sesi kırpılabilir.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1” bir dosya değil.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>Nubito hâlâ kuruluyor. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>“%1” hiçbir ögenin ID’si değil.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Birden çok ögenin ID’si %1 ile başlıyor; daha fazlasını yazın.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Hiçbir ögenin ID’si %1 değil.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Bir seferde yalnızca bir video kırpılabilir, oynatma listesi kırpılamaz.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>“%1” bağlantısı hiçbir bağlantıda bulunamayacak bir denetim karakteri içeriyor; açılmadı.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>“%1” bağlantısı Nubito’nun kabul ettiğinden uzun (%2 karakter); açılmadı.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>“%1” dosya adı Nubito’nun kabul ettiğinden uzun (%2 karakter); dosya açılmadı.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Waiting…</source>
        <translation>Bekliyor…</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Duraklatıldı — sürdürmek için ▶︎ düğmesine basın</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>dosya yazılamadı</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>Nubito listeyi kaydedemedi (%1). Her değişiklikte yeniden dener.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Duraklatıldı · sürdürünce bölüm baştan başlar</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Duraklatıldı — bölümü baştan başlatmak için ▶︎ düğmesine basın</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>İndirmeler ve dönüştürmeler</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Sesi ayıkla…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Özgün dosyayı göster</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Yeniden dönüştür…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Bağlantıyı kopyala</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Yeniden indir</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Listeden kaldır</translation>
    </message>
</context>
<context>
    <name>ItemRow</name>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Sesi ayıkla</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Klasörde göster</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Listeden kaldır</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Küçültülmüş video · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Ses</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>kırpıldı: %1 – %2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>son</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>ses düzeyi dengelendi</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · oynatma listesi</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>ItemStatus</name>
    <message>
        <source>%1%</source>
        <extracomment>How much of an entry is done, such as &quot;45%&quot;; the sign&apos;s place and spacing are the language&apos;s</extracomment>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>Job</name>
    <message>
        <source>Couldn&apos;t start %1 (%2).</source>
        <translation>%1 başlatılamadı (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>%1 işleminin nasıl sona erdiği öğrenilemedi (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 okunamayan bir iletiyle sona erdi.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n öge indiriliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>%n öge indiriliyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>%n dosya dönüştürülüyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>%n dosya dönüştürülüyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>%n öge indiriliyor ve dönüştürülüyor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>Nubito’nun pencere modülü eksik: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Nubito’nun pencere modülü yüklenemiyor: %1.</translation>
    </message>
</context>
<context>
    <name>LinkBar</name>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Paste a link, or drop in a video or audio file</source>
        <translation>Bağlantı yapıştırın ya da video veya ses bırakın</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Bir bağlantıyı ya da dosya yöneticisinde kopyaladığınız bir video veya ses dosyasını yapıştırın</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Dosya seç…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Dönüştürmek için bu bilgisayardaki bir video veya ses dosyasını seçin</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n dosya</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LinkControls</name>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Tüm oynatma listesi</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Seçilen biçimde indir (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Bu bağlantı okunamadı.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>Bu bağlantının açıklaması okunamayacak kadar büyük.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Videonun yalnızca bir bölümünü indirin. Süreler dakika ve saniye olarak yazılır, örneğin 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Nubito hakkında</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Bu dosyada küçültülecek bir video yok.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Bu dosyada ayıklanacak bir ses yok.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>Bu dosyanın okunması çok uzun sürdü. Yanıt vermeyen bir sürücüde olabilir.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>Bu dosyanın açıklaması okunamayacak kadar büyük. Dosya bozuk olabilir.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Bu dosya okunamadı. Bir video ya da ses dosyası olmayabilir.</translation>
    </message>
</context>
<context>
    <name>Notifications</name>
    <message>
        <source>Show</source>
        <extracomment>Notification action: brings Nubito&apos;s window to the front</extracomment>
        <translation>Göster</translation>
    </message>
</context>
<context>
    <name>NubitoApp</name>
    <message>
        <source>About Nubito</source>
        <translation>Nubito hakkında</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>“%1” ne bir bağlantı ne de bir dosya; yok sayıldı.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>“%1” ayar dosyası normal bir dosya olmadığından Nubito varsayılan ayarlarla açılır ve değişiklikleri yalnızca kapanana kadar korur.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Oynatma listesi · %n video</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>%1p’ye kadar</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · mevcut en iyi</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>MP3 ses</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>M4A ses</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Özgün ses (yeniden kodlama yok)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Küçültülmüş video · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Küçültülmüş video · 720p (en küçük)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (sıkıştırmasız)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (kayıpsız, WAV’dan küçük)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>En iyi</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Ses</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>İndirmeler hâlâ sürüyor</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Uygulamadan çıkarsanız indirmeler duraklatılır. Nubito’yu bir sonraki açışınızda onları sürdürebilirsiniz.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar</source>
        <translation>Bunu tarayıcınızın yer imleri çubuğuna sürükleyin</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>İndirme klasörü</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Değiştir…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Her seferinde nereye kaydedileceğini sor</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Dönüştürülen dosyaları özgün dosyanın yanına kaydet</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Panoya kopyalanan YouTube bağlantılarını otomatik doldur</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Girdiler bitince bildir</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Dönüştürülen dosyalar, bu bilgisayardaki bir dosyadan elde ettiğiniz ses ya da küçültülmüş kopyadır. Aksi hâlde indirme klasörüne kaydedilirler.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Diller</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Virgülle ayrılmış dil kodları, örn. en veya en,fr. Videonun yanına .vtt olarak kaydedilir.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Oturum açma</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>YouTube oturumunu şuradan al</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Yalnızca yaş kısıtlamalı, özel ya da yalnızca kanal üyelerine açık videolar için gereklidir. Nubito, o tarayıcıdaki YouTube oturumunu kullanır.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Tarayıcı düğmesi</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Bunu tarayıcınızın yer imleri çubuğuna sürükleyin:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Bookmarklet kodunu kopyala</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>Herhangi bir YouTube sayfasında yer imine tıklayarak videoyu Nubito’ya gönderin. Sürükleme işe yaramazsa yeni bir yer imi oluşturun ve kopyalanan kodu adresi olarak yapıştırın.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Uygulama güncellemeleri</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Yeni sürümleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Şimdi denetle</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>İndirme motoru</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Her hafta otomatik olarak güncelle</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Motoru yeniden kur</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>yt-dlp, indirme işini yapan özgür araçtır. OpenSnitch gibi bir güvenlik duvarı onun hakkında soru sorabilir. Kendi güncellemeleri için GitHub’a, kaydettiğiniz içerikler için de ilgili sitelere bağlanır. &lt;a href=&quot;%1&quot;&gt;Daha fazla bilgi&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Kopyalandı</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Nubito haftada bir kez %1 sunucusuna daha yeni bir sürüm olup olmadığını sorar. Sizinle veya indirmelerinizle ilgili hiçbir bilgi gönderilmez.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Güncelleniyor…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (derleme %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>az önce</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>%n saniye önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>%n saniye önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>%n saniye sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>%n saniye sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>%n dakika sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>%n dakika sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>%n saat sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>%n saat sonra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>%n gün sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>dün</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>yarın</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>%n hafta önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>%n hafta sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>geçen hafta</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>gelecek hafta</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>%n ay önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>%n ay sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>geçen ay</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>gelecek ay</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>%n yıl önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>%n yıl sonra</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>geçen yıl</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>gelecek yıl</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Eşzamanlı parça sayısı</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Eşzamanlı girdi sayısı</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>İndirme hızını sınırla</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Hız sınırı</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Hız sınırı birimi</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Akış olarak sunulan bir video parçalar hâlinde gelir ve her indirme bu sayıda parçayı aynı anda alır; sıradan bir dosya tek parça hâlinde gelir. “Eşzamanlı girdi sayısı”, yan yana çalışan indirme ve dönüştürmelerin sayısıdır; bu sayıyı düşürmek, çalışmakta olanların bitmesini sağlar. Hız sınırı her indirmeyi bu hızın altında tutar; akış videosunun parçaları o zaman tek tek alınır.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Ögeler çalışırken bilgisayarı uyanık tut</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>Nubito, %1 klasörünü oluşturamıyor.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>%1 klasörü mevcut değil.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 bir klasör değil.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>%1 klasörü başka bir kullanıcıya ait.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>%1 klasörüne diğer kullanıcılar erişebiliyor.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Nubito’nun başka bir açılışı hâlâ sürüyor.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>Nubito zaten çalışıyor ancak ona ulaşılamıyor: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>Nubito zaten çalışıyor ancak yanıt vermedi.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>Nubito sonraki açılışları dinleyemiyor: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Şunlar aktarılmadı: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>Nubito zaten çalışıyor ancak ona ulaşılamıyor.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Bu açılış hiçbir şeyi değiştirmez.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>Nubito’nun sonraki açılışları çalışan bu örneğe ulaşamaz.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>Nubito zaten çalışıyor ancak yanıt veremeyecek kadar meşguldü.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Bu Nubito komutlara yanıt veremez.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Ses düzeyini dengele</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Sessiz ve yüksek bölümleri rahat bir düzeyde birbirine yaklaştırır. Ses yeniden kodlanır.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Kırp</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Sesin yalnızca bir bölümünü tutun. Süreler dakika ve saniye olarak yazılır, örneğin 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>başlangıç</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Kırpma başlangıcı</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>bitiş</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Kırpma bitişi</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>son</translation>
    </message>
</context>
<context>
    <name>SpeedLimit</name>
    <message>
        <source>MB/s</source>
        <extracomment>Units of a download speed: megabytes and kilobytes a second</extracomment>
        <translation>MB/sn</translation>
    </message>
    <message>
        <source>KB/s</source>
        <translation>KB/sn</translation>
    </message>
    <message>
        <source>Write the speed in digits, at least 1 KB/s, for example %1.</source>
        <extracomment>%1 is an example figure, such as 2.5, written with the decimal separator of the person&apos;s own settings</extracomment>
        <translation>Hızı rakamla yazın, en az 1 KB/sn, örneğin %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Çalışıyor</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Güncelsiniz.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>Nubito %1 en yeni sürümdür.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>Nubito güncellemeleri denetleyemedi.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Buraya kaydet</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>“nubito --help” komutları ve seçeneklerini listeler.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>running</source>
        <translation>çalışıyor</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>duraklatıldı</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>bitti</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>başarısız</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>dönüştürme</translation>
    </message>
    <message>
        <source>download</source>
        <translation>indirme</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Çalışan bir Nubito yok. “nubito --headless” ile bir tane başlatın ya da penceresini açın.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>Nubito komutu reddetti.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Nubito başlatılamadı: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>Nubito başlatıldı ancak penceresi hiç yanıt vermedi.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Nubito pencere olmadan başlatılamadı.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>Nubito okunamayan bir listeyle yanıt verdi.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1” bir web adresi değil.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1” bir dosya değil.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Bir seferde yalnızca bir dosyanın sesi kırpılabilir.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>%1 içindeki liste okunamıyor.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Hiçbir ögenin ID’si %1 değil.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>Nubito kapandı, bu yüzden bu ögeler bitmeyecek.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Bir seferde yalnızca bir video kırpılabilir, oynatma listesi kırpılamaz.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Nubito’nun yeni bir sürümü var.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>Nubito %1 kullanıma sunuldu; sizdeki sürüm %2. Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Sürüm notları</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>Güncelleme denetimi yarıda kesildi. Yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>Güncelleme sunucusu bir hatayla yanıt verdi (HTTP %1). Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>Güncelleme sunucusu yanıt vermekte çok gecikti. Daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>Nubito güncelleme sunucusuna ulaşamadı. İnternet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Sunucudan gelen güncelleme bilgileri okunamadı. Daha sonra yeniden deneyin.</translation>
    </message>
</context>
</TS>
