<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutCommand</name>
    <message>
        <source>Open File…</source>
        <translation>Abrir arquivo…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Sobre o Nubito</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>AboutView</name>
    <message>
        <source>About Nubito</source>
        <translation>Sobre o Nubito</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Save and convert video and audio on your computer.</source>
        <translation>Salve e converta vídeo e áudio no seu computador.</translation>
    </message>
    <message>
        <source>From the web: paste a link from YouTube or another site, choose a quality from 360p up to 4K or just the sound, and Nubito extracts it and saves it to your local machine, including playlists and subtitles.</source>
        <translation>Da web: cole um link do YouTube ou de outro site, escolha uma qualidade de 360p até 4K ou só o som, e o Nubito extrai e salva no seu computador, incluindo playlists e legendas.</translation>
    </message>
    <message>
        <source>From your computer: drop in a video or audio file to extract the sound, change its format, trim it, even out its loudness, or make a video smaller.</source>
        <translation>Do seu computador: solte um arquivo de vídeo ou áudio para extrair o som, mudar o formato, cortá-lo, nivelar o volume ou reduzir um vídeo.</translation>
    </message>
    <message>
        <source>Free to use and share.</source>
        <extracomment>Nubito costs nothing to use and to pass on (free of charge, as in &quot;free beer&quot;)</extracomment>
        <translation>Uso e compartilhamento gratuitos.</translation>
    </message>
    <message>
        <source>Built on free, open-source tools:</source>
        <translation>Feito com ferramentas livres e de código aberto:</translation>
    </message>
    <message>
        <source>Not affiliated with YouTube or Google. Please only download videos you have permission to save.</source>
        <translation>Sem vínculo com o YouTube ou o Google. Baixe apenas vídeos que você tem permissão para salvar.</translation>
    </message>
</context>
<context>
    <name>Analysis</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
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
     nubito COMANDO [OPÇÃO…] [ARGUMENTO…]

Sem um comando, o Nubito abre a janela ou passa os links e arquivos para o
Nubito em execução.

Comandos:
  add LINK…            Pôr na fila downloads de links da web.
  convert FILE…        Pôr na fila conversões de arquivos de vídeo e áudio.
  list                 Mostrar os downloads e as conversões.
  pause ID…|--all      Pausar itens.
  resume ID…|--all     Continuar itens.
  remove ID…|--all     Tirar itens da lista; os arquivos concluídos ficam.
  clear-finished       Tirar da lista os itens concluídos.
  wait [ID…]           Acompanhar itens até terminarem.

Opções:
  --headless           Executar a fila sem janela.
  -h, --help           Mostrar esta ajuda, ou a de um comando junto com ele.
  --version            Mostrar a versão do Nubito.

Os comandos falam com o Nubito em execução, com ou sem janela. Se nenhum estiver
em execução, add e convert iniciam um sem janela, e list lê a lista salva. Um ID
pode ser dado pelos primeiros caracteres.

Status de saída: 0 quando tudo deu certo, 1 quando algo falhou, 2 quando um
comando foi mal usado, 130 quando wait foi interrompido.
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it, but was given “%2”.</source>
        <translation>%1 não aceita nada depois, mas recebeu “%2”.</translation>
    </message>
    <message>
        <source>Show this command&apos;s options.</source>
        <translation>Mostrar as opções deste comando.</translation>
    </message>
    <message>
        <source>When no Nubito runs, start it with its window rather than without one.</source>
        <translation>Se nenhum Nubito estiver em execução, iniciá-lo com a janela em vez de sem ela.</translation>
    </message>
    <message>
        <source>Queues a download of each web link.</source>
        <translation>Põe na fila um download para cada link da web.</translation>
    </message>
    <message>
        <source>LINK…</source>
        <translation>LINK…</translation>
    </message>
    <message>
        <source>The web addresses of the videos or sounds.</source>
        <translation>Os endereços web dos vídeos ou sons.</translation>
    </message>
    <message>
        <source>What to save: %1. Without it, the format chosen in the window.</source>
        <translation>O que salvar: %1. Sem isso, o formato escolhido na janela.</translation>
    </message>
    <message>
        <source>Save the subtitles too (not for sound).</source>
        <translation>Salvar também as legendas (não para som).</translation>
    </message>
    <message>
        <source>Save the whole playlist behind each link.</source>
        <translation>Salvar a playlist inteira de cada link.</translation>
    </message>
    <message>
        <source>Queues a conversion of each video or audio file.</source>
        <translation>Põe na fila uma conversão para cada arquivo de vídeo ou áudio.</translation>
    </message>
    <message>
        <source>FILE…</source>
        <translation>FILE…</translation>
    </message>
    <message>
        <source>The video and audio files.</source>
        <translation>Os arquivos de vídeo e áudio.</translation>
    </message>
    <message>
        <source>What to make: %1. Without it, the format chosen in the window.</source>
        <translation>O que criar: %1. Sem isso, o formato escolhido na janela.</translation>
    </message>
    <message>
        <source>Keep the sound from this time on, such as 1:30.</source>
        <translation>Manter o som a partir deste momento, como 1:30.</translation>
    </message>
    <message>
        <source>Keep the sound up to this time, such as 2:45.</source>
        <translation>Manter o som até este momento, como 2:45.</translation>
    </message>
    <message>
        <source>Even out the loudness.</source>
        <translation>Nivelar o volume.</translation>
    </message>
    <message>
        <source>Shows the downloads and conversions, newest first.</source>
        <translation>Mostra os downloads e as conversões, os mais recentes primeiro.</translation>
    </message>
    <message>
        <source>Print the entries as one JSON array, in the form of the saved list.</source>
        <translation>Exibir os itens como um array JSON, na forma da lista salva.</translation>
    </message>
    <message>
        <source>Pauses entries.</source>
        <translation>Pausa itens.</translation>
    </message>
    <message>
        <source>Resumes entries.</source>
        <translation>Continua itens.</translation>
    </message>
    <message>
        <source>Takes entries out of the list; finished files stay on disk.</source>
        <translation>Tira itens da lista; os arquivos concluídos continuam no disco.</translation>
    </message>
    <message>
        <source>ID…</source>
        <translation>ID…</translation>
    </message>
    <message>
        <source>The entries&apos; IDs, as nubito list shows them, or their beginnings.</source>
        <translation>Os IDs dos itens, como nubito list os mostra, ou o começo deles.</translation>
    </message>
    <message>
        <source>Every entry of the list.</source>
        <translation>Todos os itens da lista.</translation>
    </message>
    <message>
        <source>Takes the finished entries out of the list.</source>
        <translation>Tira da lista os itens concluídos.</translation>
    </message>
    <message>
        <source>Follows entries (without IDs, those waiting or running) until they end. Exits with 0 when every one finished, 1 when one failed, was paused or removed.</source>
        <translation>Acompanha itens (sem IDs, os que estão aguardando ou em andamento) até terminarem. Sai com 0 quando todos foram concluídos, 1 quando algum falhou, foi pausado ou removido.</translation>
    </message>
    <message>
        <source>[ID…]</source>
        <translation>[ID…]</translation>
    </message>
    <message>
        <source>--%1 may be given only once.</source>
        <translation>--%1 só pode ser dado uma vez.</translation>
    </message>
    <message>
        <source>“%1” is no format for links. Choose one of: %2.</source>
        <translation>“%1” não é um formato para links. Escolha um destes: %2.</translation>
    </message>
    <message>
        <source>“%1” is no format for files. Choose one of: %2.</source>
        <translation>“%1” não é um formato para arquivos. Escolha um destes: %2.</translation>
    </message>
    <message>
        <source>add needs at least one link.</source>
        <translation>add precisa de pelo menos um link.</translation>
    </message>
    <message>
        <source>convert needs at least one file.</source>
        <translation>convert precisa de pelo menos um arquivo.</translation>
    </message>
    <message>
        <source>%1 needs the IDs of entries, or --all, but not both.</source>
        <translation>%1 precisa dos IDs dos itens, ou de --all, mas não dos dois.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, but was given “%2”.</source>
        <translation>%1 não aceita argumentos, mas recebeu “%2”.</translation>
    </message>
    <message>
        <source>Save the video from this time on, such as 1:30 (one link).</source>
        <translation>Salvar o vídeo a partir deste momento, como 1:30 (um link só).</translation>
    </message>
    <message>
        <source>Save the video up to this time, such as 2:45 (one link).</source>
        <translation>Salvar o vídeo até este momento, como 2:45 (um link só).</translation>
    </message>
</context>
<context>
    <name>ConversionRunner</name>
    <message>
        <source>%1× speed</source>
        <extracomment>How fast ffmpeg works, such as &quot;12× speed&quot; or &quot;1.5× speed&quot;</extracomment>
        <translation>velocidade %1×</translation>
    </message>
    <message>
        <source>The original file was moved or deleted.</source>
        <translation>O arquivo original foi movido ou excluído.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>A stopped conversion: it can&apos;t go on where it was, its row offers &quot;Start again&quot;</extracomment>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound.</source>
        <translation>Não foi possível converter o som.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller.</source>
        <translation>Não foi possível reduzir o vídeo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: %1</source>
        <extracomment>%1 is why ffmpeg failed, in its own words</extracomment>
        <translation>Não foi possível converter o som: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: %1</source>
        <translation>Não foi possível reduzir o vídeo: %1</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the new file&apos;s type, such as MP3</extracomment>
        <translation>Concluído · %1</translation>
    </message>
    <message>
        <source> (was %1)</source>
        <extracomment>After the smaller copy&apos;s size: the original&apos;s size, such as &quot; (was 80 MB)&quot;</extracomment>
        <translation> (antes %1)</translation>
    </message>
    <message>
        <source>Couldn&apos;t convert the sound: the result holds no sound.</source>
        <translation>Não foi possível converter o som: o resultado não tem som.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the video smaller: the result holds no video.</source>
        <translation>Não foi possível reduzir o vídeo: o resultado não tem vídeo.</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Wait for that to finish, then try again.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>O Nubito ainda está sendo preparado. Aguarde a conclusão e tente novamente.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>O fim precisa ser depois do início.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>O início passa do fim do arquivo (%1).</translation>
    </message>
    <message>
        <source>This video is already small. A smaller copy came out larger, so Nubito kept only the original.</source>
        <translation>Este vídeo já é pequeno. Uma cópia reduzida ficou maior, então o Nubito manteve só o original.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · MP3 · 8.4 MB&quot;: the result is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · não foi possível verificar</translation>
    </message>
</context>
<context>
    <name>DesktopPorts</name>
    <message>
        <source>Video and audio (%1)</source>
        <translation>Vídeo e áudio (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Video and audio</source>
        <translation>Vídeo e áudio</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>DialogFolderChooser</name>
    <message>
        <source>Choose a Folder</source>
        <extracomment>Title of the folder chooser</extracomment>
        <translation>Escolher uma pasta</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>Qt&apos;s Wayland platform plugin is not installed (the package qt6-wayland)</source>
        <translation>o plugin de plataforma Wayland do Qt não está instalado (o pacote qt6-wayland)</translation>
    </message>
    <message>
        <source>Qt&apos;s platform plugin “%1” is not installed</source>
        <translation>o plugin de plataforma do Qt “%1” não está instalado</translation>
    </message>
    <message>
        <source>no X11 display is set (the variable DISPLAY is empty)</source>
        <translation>nenhuma tela X11 está definida (a variável DISPLAY está vazia)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on “%1”</source>
        <translation>nenhum compositor Wayland responde em “%1”</translation>
    </message>
    <message>
        <source>no X11 server answers on “%1”</source>
        <translation>nenhum servidor X11 responde em “%1”</translation>
    </message>
    <message>
        <source>Nubito can&apos;t open its window: %1.</source>
        <extracomment>%1: why, in clauses joined by &quot;; &quot;</extracomment>
        <translation>O Nubito não consegue abrir a janela: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRunner</name>
    <message>
        <source>The download engine isn&apos;t installed yet. Wait for setup to finish, then try again.</source>
        <extracomment>&quot;Setup&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>O mecanismo de download ainda não está instalado. Aguarde a preparação terminar e tente novamente.</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Time still to go, such as &quot;00:13 left&quot;</extracomment>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source>video %1 of %2</source>
        <extracomment>Which video of a playlist is downloading, such as &quot;video 3 of 12&quot;</extracomment>
        <translation>vídeo %1 de %2</translation>
    </message>
    <message>
        <source>Retrying (%1 of 2)…</source>
        <extracomment>An automatic new try after a failure: &quot;Retrying (1 of 2)…&quot;</extracomment>
        <translation>Tentando novamente (%1 de 2)…</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Falha no download.</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>Status line of a download that is done</extracomment>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n video</source>
        <translation>
            <numerusform>Concluído · %n vídeo</numerusform>
            <numerusform>Concluído · %n vídeos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Finished · %n videos</source>
        <translation>
            <numerusform>Concluído · %n vídeo</numerusform>
            <numerusform>Concluído · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source> · some were unavailable</source>
        <extracomment>After &quot;Finished · 5 videos&quot;: some videos of the playlist could not be saved</extracomment>
        <translation> · alguns estavam indisponíveis</translation>
    </message>
    <message>
        <source>Finished · %1</source>
        <extracomment>%1 is the saved file&apos;s size, such as 24.6 MB</extracomment>
        <translation>Concluído · %1</translation>
    </message>
    <message>
        <source>%1 Try Settings → Sign-in.</source>
        <extracomment>%1 is yt-dlp&apos;s message, as it printed it; keep the names of the settings tab and section as translated</extracomment>
        <translation>%1 Tente em Configurações → Login.</translation>
    </message>
    <message>
        <source>The download ended without saving a file.</source>
        <translation>O download terminou sem salvar nenhum arquivo.</translation>
    </message>
    <message>
        <source>The download ended, but its file isn&apos;t there.</source>
        <translation>O download terminou, mas o arquivo não foi encontrado.</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>In a file name, the end of a video: &quot;Concert (0m30s–end).mp4&quot;</extracomment>
        <translation>fim</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <extracomment>How much of a stretch with an open end is saved so far, such as 0:42</extracomment>
        <translation>%1 salvo</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a file&apos;s name.</source>
        <translation>O yt-dlp respondeu com mais do que um nome de arquivo.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the sound.</source>
        <translation>O site enviou uma página da web em vez do som.</translation>
    </message>
    <message>
        <source>The site sent a web page instead of the video.</source>
        <translation>O site enviou uma página da web em vez do vídeo.</translation>
    </message>
    <message>
        <source>The site sent text instead of the sound.</source>
        <translation>O site enviou texto em vez do som.</translation>
    </message>
    <message>
        <source>The site sent text instead of the video.</source>
        <translation>O site enviou texto em vez do vídeo.</translation>
    </message>
    <message>
        <source>The site sent a file that is neither video nor sound.</source>
        <translation>O site enviou um arquivo que não é nem vídeo nem som.</translation>
    </message>
    <message>
        <source> · couldn&apos;t be checked</source>
        <extracomment>After &quot;Finished · 3.8 MB&quot;: the file is kept, but it couldn&apos;t be checked</extracomment>
        <translation> · não foi possível verificar</translation>
    </message>
</context>
<context>
    <name>EngineBanner</name>
    <message>
        <source>Setup</source>
        <extracomment>Accessible name of the banner of the one-time install of the tools (not the Settings)</extracomment>
        <translation>Preparação</translation>
    </message>
    <message>
        <source>Setup progress</source>
        <extracomment>Accessible name of the bar showing how far the one-time install of the tools is</extracomment>
        <translation>Progresso da preparação</translation>
    </message>
    <message>
        <source>Setting up Nubito (one time, about 100 MB)</source>
        <extracomment>The one-time install of the tools Nubito works with (not its Settings)</extracomment>
        <translation>Preparando o Nubito (só uma vez, cerca de 100 MB)</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Set up the tools again</source>
        <translation>Preparar as ferramentas novamente</translation>
    </message>
    <message>
        <source>If a firewall such as OpenSnitch asks about yt-dlp, that&apos;s expected. [Why?](%1)</source>
        <extracomment>Markdown: keep [Why?](%1) as a link; %1 is the help page&apos;s address</extracomment>
        <translation>Se um firewall como o OpenSnitch perguntar sobre o yt-dlp, isso é esperado. [Por quê?](%1)</translation>
    </message>
</context>
<context>
    <name>EngineError</name>
    <message>
        <source>Couldn&apos;t download %1. Check your internet connection.</source>
        <extracomment>%1 names what was fetched: a tool such as yt-dlp, or &quot;yt-dlp checksums&quot;</extracomment>
        <translation>Não foi possível baixar %1. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>%1 failed its checksum, so it wasn&apos;t installed.</source>
        <translation>%1 não passou na verificação de checksum e por isso não foi instalado.</translation>
    </message>
    <message>
        <source>%1 isn&apos;t signed by its developer, so it wasn&apos;t installed.</source>
        <translation>%1 não é assinado pelo desenvolvedor e por isso não foi instalado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t unpack %1.</source>
        <translation>Não foi possível descompactar %1.</translation>
    </message>
    <message>
        <source>Something went wrong.</source>
        <translation>Algo deu errado.</translation>
    </message>
</context>
<context>
    <name>EngineManager</name>
    <message>
        <source>The request timed out.</source>
        <translation>A solicitação expirou.</translation>
    </message>
    <message>
        <source>The install was stopped.</source>
        <translation>A instalação foi interrompida.</translation>
    </message>
    <message>
        <source>Nubito needs ffmpeg and ffprobe from your system. Install the package ffmpeg with your package manager, then try again.</source>
        <translation>O Nubito precisa do ffmpeg e do ffprobe do seu sistema. Instale o pacote ffmpeg pelo gerenciador de pacotes e tente novamente.</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the folder %1 for the install.</source>
        <translation>Não foi possível criar a pasta %1 para a instalação.</translation>
    </message>
    <message>
        <source>Downloading yt-dlp (1 of 4)…</source>
        <translation>Baixando o yt-dlp (1 de 4)…</translation>
    </message>
    <message>
        <source>yt-dlp checksums</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>os checksums do yt-dlp</translation>
    </message>
    <message>
        <source>Downloading the JavaScript runtime (2 of 4)…</source>
        <translation>Baixando o ambiente de execução JavaScript (2 de 4)…</translation>
    </message>
    <message>
        <source>deno checksum</source>
        <extracomment>What failed to download, as the object of &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>o checksum do deno</translation>
    </message>
    <message>
        <source>Downloading %1 (%2 of 4)…</source>
        <translation>Baixando %1 (%2 de 4)…</translation>
    </message>
    <message>
        <source>Finishing…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Couldn&apos;t put %1 in %2: %3</source>
        <translation>Não foi possível colocar %1 em %2: %3</translation>
    </message>
    <message>
        <source>Couldn&apos;t make %1 executable.</source>
        <translation>Não foi possível tornar %1 executável.</translation>
    </message>
    <message>
        <source>The connection was closed.</source>
        <translation>A conexão foi encerrada.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it came too slowly, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;: a tool&apos;s name, or the texts &quot;yt-dlp checksums&quot; and &quot;deno checksum&quot; as translated here</extracomment>
        <translation>Não foi possível baixar %1: os dados chegavam devagar demais, por isso o download foi interrompido. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download %1: it took too long, so it was stopped. Check your internet connection.</source>
        <extracomment>%1 is what was fetched, as in &quot;Couldn&apos;t download %1&quot;</extracomment>
        <translation>Não foi possível baixar %1: o download demorou demais e foi interrompido. Verifique sua conexão com a internet.</translation>
    </message>
    <message>
        <source>There isn&apos;t enough free space in %1 to install %2. Free some space, then try again.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>Não há espaço livre suficiente em %1 para instalar %2. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>Nubito isn&apos;t allowed to write in %1, so it couldn&apos;t install %2.</source>
        <extracomment>%1 is a folder, %2 what was being installed, such as yt-dlp or deno</extracomment>
        <translation>O Nubito não tem permissão para gravar em %1, por isso não conseguiu instalar %2.</translation>
    </message>
</context>
<context>
    <name>EngineSettings</name>
    <message>
        <source>Not installed yet</source>
        <translation>Ainda não instalado</translation>
    </message>
    <message>
        <source>%1 (system)</source>
        <extracomment>A yt-dlp that came with the system, such as &quot;2024.01.01 (system)&quot;</extracomment>
        <translation>%1 (sistema)</translation>
    </message>
    <message>
        <source>yt-dlp answered with more than a version. Update it, or install it again.</source>
        <translation>O yt-dlp respondeu com mais do que uma versão. Atualize-o ou instale-o novamente.</translation>
    </message>
</context>
<context>
    <name>EntriesView</name>
    <message>
        <source>Save or convert video and audio</source>
        <translation>Salve ou converta vídeo e áudio</translation>
    </message>
    <message>
        <source>Paste a link from YouTube or another site, and Nubito extracts the video, or just its sound, and saves it to your local machine.

Or drop in a video or audio file to extract the sound, change its format, trim it, or make a video smaller.</source>
        <translation>Cole um link do YouTube ou de outro site, e o Nubito extrai o vídeo, ou só o som, e salva no seu computador.

Ou solte um arquivo de vídeo ou áudio para extrair o som, mudar o formato, cortá-lo ou reduzir um vídeo.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>%1  removed</source>
        <translation>%1  removido</translation>
    </message>
    <message>
        <source>The list is empty.</source>
        <translation>A lista está vazia.</translation>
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
        <translation>PROGRESSO</translation>
    </message>
    <message>
        <source>TITLE</source>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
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
        <translation>Converter os arquivos escolhidos para este formato (Enter)</translation>
    </message>
    <message>
        <source>Make Smaller</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Extract Audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Saves a smaller MP4 copy. The original video isn&apos;t changed.</source>
        <translation>Salva uma cópia MP4 menor. O vídeo original não é alterado.</translation>
    </message>
    <message>
        <source>Convert the sound</source>
        <translation>Converter o som</translation>
    </message>
    <message>
        <source>Keep only the sound</source>
        <translation>Manter só o som</translation>
    </message>
    <message>
        <source>Make the video smaller</source>
        <translation>Reduzir o vídeo</translation>
    </message>
    <message>
        <source>“%1” keeps the sound exactly as it is: fastest, with no loss in quality.</source>
        <extracomment>%1 is the menu&apos;s choice that copies the sound unchanged, &quot;Original audio (no re-encode)&quot;</extracomment>
        <translation>“%1” mantém o som exatamente como está: é o mais rápido, sem nenhuma perda de qualidade.</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <extracomment>&quot;Setting up&quot; is the one-time install of Nubito&apos;s tools, not its Settings</extracomment>
        <translation>O Nubito ainda está sendo preparado. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Choose video or audio files to convert</source>
        <translation>Escolha arquivos de vídeo ou áudio para converter</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the files in the file chooser</extracomment>
        <translation>Escolher</translation>
    </message>
</context>
<context>
    <name>FilePreviewRow</name>
    <message numerus="yes">
        <source>%n files · each one is saved as its own file</source>
        <translation>
            <numerusform>%n arquivo · cada um é salvo como um arquivo separado</numerusform>
            <numerusform>%n arquivos · cada um é salvo como um arquivo separado</numerusform>
        </translation>
    </message>
    <message>
        <source>Video on this computer</source>
        <translation>Vídeo neste computador</translation>
    </message>
    <message>
        <source>Audio on this computer</source>
        <translation>Áudio neste computador</translation>
    </message>
    <message>
        <source>%1 audio</source>
        <extracomment>%1 is the sound&apos;s codec, such as AAC or PCM</extracomment>
        <translation>Áudio %1</translation>
    </message>
</context>
<context>
    <name>FileSelection</name>
    <message>
        <source>Type times as minutes and seconds, such as 1:30.</source>
        <translation>Digite os tempos em minutos e segundos, como 1:30.</translation>
    </message>
    <message>
        <source>The end has to be after the start.</source>
        <translation>O fim precisa ser depois do início.</translation>
    </message>
    <message>
        <source>The start is past the end of the file (%1).</source>
        <extracomment>%1 is the file&apos;s length, such as 3:25</extracomment>
        <translation>O início passa do fim do arquivo (%1).</translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Choose the folder downloads are saved to</source>
        <translation>Escolher a pasta onde os downloads são salvos</translation>
    </message>
    <message>
        <source>Clear Finished</source>
        <translation>Limpar concluídos</translation>
    </message>
    <message>
        <source>Remove the finished entries from the list</source>
        <translation>Remover da lista os itens concluídos</translation>
    </message>
    <message>
        <source>Choose</source>
        <extracomment>The button that takes the folder in the folder chooser</extracomment>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Saving next to the original</source>
        <translation>Salvando ao lado do original</translation>
    </message>
    <message>
        <source>Saving to %1</source>
        <extracomment>Where results go; %1 is a folder, such as ~/Downloads</extracomment>
        <translation>Salvando em %1</translation>
    </message>
</context>
<context>
    <name>HeadlessQueue</name>
    <message>
        <source>Nubito is ending.</source>
        <translation>O Nubito está encerrando.</translation>
    </message>
    <message>
        <source>“%1” was not opened: Nubito runs without a window. “nubito add” queues a link.</source>
        <translation>“%1” não foi aberto: o Nubito está sem janela. “nubito add” põe um link na fila.</translation>
    </message>
    <message>
        <source>Nubito is already running; its queue is the one that runs.</source>
        <translation>O Nubito já está em execução; a fila dele é a que roda.</translation>
    </message>
    <message>
        <source>Nubito runs without a window. “nubito add” queues a link, “nubito list” shows the list; Ctrl+C pauses what runs and ends.</source>
        <translation>O Nubito está rodando sem janela. “nubito add” põe um link na fila, “nubito list” mostra a lista; Ctrl+C pausa o que está em andamento e encerra o Nubito.</translation>
    </message>
</context>
<context>
    <name>InstanceClient</name>
    <message>
        <source>Nubito is running but can&apos;t be reached: %1.</source>
        <translation>O Nubito está em execução, mas não pode ser contatado: %1.</translation>
    </message>
    <message>
        <source>Too much was given at once.</source>
        <translation>Foi enviado coisa demais de uma vez.</translation>
    </message>
    <message>
        <source>Nubito is running but was too busy to answer.</source>
        <translation>O Nubito está em execução, mas estava ocupado demais para responder.</translation>
    </message>
    <message>
        <source>Nubito is running but ended the connection without an answer.</source>
        <translation>O Nubito está em execução, mas fechou a conexão sem responder.</translation>
    </message>
    <message>
        <source>Nubito is running but didn&apos;t answer.</source>
        <translation>O Nubito está em execução, mas não respondeu.</translation>
    </message>
</context>
<context>
    <name>InstanceCommands</name>
    <message>
        <source>The request was not understood.</source>
        <translation>O pedido não foi entendido.</translation>
    </message>
    <message>
        <source>This Nubito has a window; it stays.</source>
        <translation>Este Nubito tem janela; ele continua aberto.</translation>
    </message>
    <message>
        <source>“%1” is no format for links.</source>
        <translation>“%1” não é um formato para links.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1” não é um endereço web.</translation>
    </message>
    <message>
        <source>“%1” is no format for files.</source>
        <translation>“%1” não é um formato para arquivos.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Só é possível cortar o som de um arquivo por vez.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1” não é um arquivo.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a file&apos;s name, %2 why it can&apos;t be converted</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Nubito is still setting up. Try again in a moment.</source>
        <translation>O Nubito ainda está sendo preparado. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>“%1” is no entry&apos;s ID.</source>
        <translation>“%1” não é o ID de nenhum item.</translation>
    </message>
    <message>
        <source>More than one entry has an ID that begins with %1; give more of it.</source>
        <translation>Mais de um item tem um ID que começa com %1; informe mais caracteres.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Nenhum item tem o ID %1.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Só é possível cortar um vídeo por vez, não uma playlist.</translation>
    </message>
</context>
<context>
    <name>InstanceMessage</name>
    <message>
        <source>The link “%1” holds a control character, which no link can hold; it is not opened.</source>
        <translation>O link “%1” contém um caractere de controle, que nenhum link pode conter; ele não será aberto.</translation>
    </message>
    <message>
        <source>The link “%1” is longer than Nubito takes (%2 characters); it is not opened.</source>
        <translation>O link “%1” é mais longo do que o Nubito aceita (%2 caracteres); ele não será aberto.</translation>
    </message>
    <message>
        <source>The file name “%1” is longer than Nubito takes (%2 characters); the file is not opened.</source>
        <translation>O nome de arquivo “%1” é mais longo do que o Nubito aceita (%2 caracteres); o arquivo não será aberto.</translation>
    </message>
</context>
<context>
    <name>ItemList</name>
    <message>
        <source>Paused — press ▶︎ to resume</source>
        <extracomment>Status line of an entry that was running when Nubito last quit</extracomment>
        <translation>Pausado — pressione ▶︎ para continuar</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status line of an entry the user paused</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Waiting…</source>
        <translation>Aguardando…</translation>
    </message>
    <message>
        <source>the file couldn&apos;t be written</source>
        <extracomment>Why the list was not saved, when the system gives no reason; it goes in the parentheses of &quot;Nubito couldn&apos;t save the list (%1).&quot;</extracomment>
        <translation>não foi possível gravar o arquivo</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t save the list (%1). It tries again with every change.</source>
        <extracomment>%1 is why, in the system&apos;s words, such as &quot;No space left on device&quot;</extracomment>
        <translation>O Nubito não conseguiu salvar a lista (%1). Ele tenta de novo a cada alteração.</translation>
    </message>
    <message>
        <source>Paused · resuming starts the stretch again</source>
        <extracomment>Status line of a paused download of part of a video, which can&apos;t go on where it stopped</extracomment>
        <translation>Pausado · ao continuar, o trecho recomeça</translation>
    </message>
    <message>
        <source>Paused — press ▶︎ to start the stretch again</source>
        <translation>Pausado — pressione ▶︎ para recomeçar o trecho</translation>
    </message>
</context>
<context>
    <name>ItemListView</name>
    <message>
        <source>Downloads and conversions</source>
        <translation>Downloads e conversões</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Menu item: opens the saved file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Extract Audio…</source>
        <translation>Extrair áudio…</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Show Original</source>
        <translation>Mostrar original</translation>
    </message>
    <message>
        <source>Convert Again…</source>
        <translation>Converter novamente…</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Download Again</source>
        <translation>Baixar novamente</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Remover da lista</translation>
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
        <translation>Começar de novo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Extract audio</source>
        <translation>Extrair áudio</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Row button: opens the saved file</extracomment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Remover da lista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Row button: stops the entry and removes it from the list</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Smaller video · %1</source>
        <extracomment>%1 is the size, such as 720p</extracomment>
        <translation>Vídeo menor · %1</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Kind of entry: the sound taken from a file</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>trimmed %1 to %2</source>
        <extracomment>A trimmed sound: &quot;trimmed 0:30 to 1:45&quot;; %2 may be the word &quot;end&quot;</extracomment>
        <translation>cortado: %1–%2</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>The file&apos;s end, as the second time of &quot;trimmed %1 to %2&quot;: &quot;trimmed 0:30 to end&quot;</extracomment>
        <translation>fim</translation>
    </message>
    <message>
        <source>loudness evened</source>
        <translation>volume nivelado</translation>
    </message>
    <message>
        <source>%1 · playlist</source>
        <extracomment>%1 is the quality, such as 1080p: the entry saves a whole playlist</extracomment>
        <translation>%1 · playlist</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>Accessible name of an entry&apos;s progress bar</extracomment>
        <translation>Progresso</translation>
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
        <translation>Não foi possível iniciar %1 (%2).</translation>
    </message>
    <message>
        <source>Couldn&apos;t learn how %1 ended (%2).</source>
        <translation>Não foi possível saber como %1 terminou (%2).</translation>
    </message>
    <message>
        <source>%1 ended with a message that can&apos;t be read.</source>
        <translation>%1 terminou com uma mensagem que não pode ser lida.</translation>
    </message>
</context>
<context>
    <name>KeepAwake</name>
    <message numerus="yes">
        <source>Downloading %n entry</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Baixando %n item</numerusform>
            <numerusform>Baixando %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading %n entries</source>
        <translation>
            <numerusform>Baixando %n item</numerusform>
            <numerusform>Baixando %n itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n file</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it</extracomment>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Downloading and converting %n entries</source>
        <extracomment>Why Nubito keeps the computer awake, as the desktop may show it; always two or more</extracomment>
        <translation>
            <numerusform>Baixando e convertendo %n item</numerusform>
            <numerusform>Baixando e convertendo %n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Launcher</name>
    <message>
        <source>Nubito&apos;s window module is missing: %1.</source>
        <translation>O módulo de janela do Nubito está faltando: %1.</translation>
    </message>
    <message>
        <source>Nubito&apos;s window module can&apos;t be loaded: %1.</source>
        <translation>Não foi possível carregar o módulo de janela do Nubito: %1.</translation>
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
        <translation>Cole um link ou solte um vídeo ou áudio</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Empties the link field</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste a link, or a video or audio file you copied in your file manager</source>
        <translation>Colar um link, ou um arquivo de vídeo ou áudio copiado no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Choose File…</source>
        <translation>Escolher arquivo…</translation>
    </message>
    <message>
        <source>Choose a video or audio file on this computer to convert</source>
        <translation>Escolher um arquivo de vídeo ou áudio deste computador para converter</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n arquivo</numerusform>
            <numerusform>%n arquivos</numerusform>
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
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Whole playlist</source>
        <translation>Playlist inteira</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the link</extracomment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download with the chosen format (Return)</source>
        <translation>Baixar no formato escolhido (Enter)</translation>
    </message>
</context>
<context>
    <name>LinkIntake</name>
    <message>
        <source>Couldn&apos;t read that link.</source>
        <translation>Não foi possível ler esse link.</translation>
    </message>
    <message>
        <source>That link&apos;s description is too large to read.</source>
        <translation>A descrição desse link é grande demais para ser lida.</translation>
    </message>
</context>
<context>
    <name>LinkStretch</name>
    <message>
        <source>Download only part of the video. Times are minutes and seconds, such as 1:30.</source>
        <translation>Baixar só uma parte do vídeo. Os tempos são em minutos e segundos, como 1:30.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>About Nubito</source>
        <translation>Sobre o Nubito</translation>
    </message>
</context>
<context>
    <name>MediaInfo</name>
    <message>
        <source>This file has no video to make smaller.</source>
        <translation>Este arquivo não tem vídeo para reduzir.</translation>
    </message>
    <message>
        <source>This file has no sound to extract.</source>
        <translation>Este arquivo não tem som para extrair.</translation>
    </message>
    <message>
        <source>Reading that file took too long. It may be on a drive that isn&apos;t answering.</source>
        <translation>A leitura desse arquivo demorou demais. Ele pode estar em uma unidade que não está respondendo.</translation>
    </message>
    <message>
        <source>That file&apos;s description is too large to read. It may be damaged.</source>
        <translation>A descrição desse arquivo é grande demais para ser lida. Ele pode estar danificado.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read that file. It may not be video or audio.</source>
        <translation>Não foi possível ler esse arquivo. Talvez não seja vídeo nem áudio.</translation>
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
        <translation>Sobre o Nubito</translation>
    </message>
    <message>
        <source>“%1” is neither a link nor a file; it is ignored.</source>
        <translation>“%1” não é um link nem um arquivo; foi ignorado.</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings file “%1” is not a regular file, so Nubito starts with its default settings and keeps changes only until it quits.</source>
        <translation>O arquivo de configurações “%1” não é um arquivo comum, por isso o Nubito inicia com as configurações padrão e só mantém as alterações até ser fechado.</translation>
    </message>
</context>
<context>
    <name>PreviewRow</name>
    <message numerus="yes">
        <source>Playlist · %n videos</source>
        <translation>
            <numerusform>Playlist · %n vídeo</numerusform>
            <numerusform>Playlist · %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>up to %1p</source>
        <extracomment>The highest quality offered, such as &quot;up to 1080p&quot;</extracomment>
        <translation>até %1p</translation>
    </message>
</context>
<context>
    <name>Qualities</name>
    <message>
        <source>MP4 · best available</source>
        <translation>MP4 · melhor disponível</translation>
    </message>
    <message>
        <source>MP4 · 2160p (4K)</source>
        <translation>MP4 · 2160p (4K)</translation>
    </message>
    <message>
        <source>MP3 audio</source>
        <translation>Áudio MP3</translation>
    </message>
    <message>
        <source>M4A audio</source>
        <translation>Áudio M4A</translation>
    </message>
    <message>
        <source>Original audio (no re-encode)</source>
        <translation>Áudio original (sem recodificar)</translation>
    </message>
    <message>
        <source>Smaller video · 1080p</source>
        <translation>Vídeo menor · 1080p</translation>
    </message>
    <message>
        <source>Smaller video · 720p (smallest)</source>
        <translation>Vídeo menor · 720p (o menor)</translation>
    </message>
    <message>
        <source>WAV (uncompressed)</source>
        <translation>WAV (sem compressão)</translation>
    </message>
    <message>
        <source>FLAC (lossless, smaller than WAV)</source>
        <translation>FLAC (sem perdas, menor que WAV)</translation>
    </message>
    <message>
        <source>MP4 · %1p</source>
        <translation>MP4 · %1p</translation>
    </message>
    <message>
        <source>Best</source>
        <extracomment>Short name of the best video quality</extracomment>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>Short name of the sound kept as it is</extracomment>
        <translation>Áudio</translation>
    </message>
</context>
<context>
    <name>QuitConfirmation</name>
    <message>
        <source>Downloads are still in progress</source>
        <translation>Ainda há downloads em andamento</translation>
    </message>
    <message>
        <source>If you quit, they&apos;ll be paused. You can resume them next time you open Nubito.</source>
        <translation>Se você sair, eles serão pausados. Você poderá continuá-los na próxima vez que abrir o Nubito.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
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
        <translation>Arraste isto para a barra de favoritos do navegador</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Browser</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Saving</source>
        <extracomment>Heading of the settings about where files are saved</extracomment>
        <translation>Onde salvar</translation>
    </message>
    <message>
        <source>Download folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
    <message>
        <source>Ask where to save each time</source>
        <translation>Perguntar onde salvar toda vez</translation>
    </message>
    <message>
        <source>Save converted files next to the original</source>
        <translation>Salvar arquivos convertidos ao lado do original</translation>
    </message>
    <message>
        <source>Fill in YouTube links copied to the clipboard</source>
        <translation>Preencher automaticamente com links do YouTube copiados</translation>
    </message>
    <message>
        <source>Notify when entries finish</source>
        <translation>Notificar quando os itens forem concluídos</translation>
    </message>
    <message>
        <source>Converted files are the sound or smaller copy you make from a file on this computer. Otherwise they go in the download folder.</source>
        <translation>Arquivos convertidos são o som ou a cópia menor que você cria a partir de um arquivo deste computador. Caso contrário, eles vão para a pasta de downloads.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Language codes, comma-separated, e.g. en or en,fr. Saved as .vtt beside the video.</source>
        <translation>Códigos de idioma separados por vírgula, como pt ou pt,en. Salvos como .vtt ao lado do vídeo.</translation>
    </message>
    <message>
        <source>Sign-in</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Use YouTube sign-in from</source>
        <translation>Usar o login do YouTube de</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>The sign-in choice for no browser: yt-dlp signs in nowhere</extracomment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Only needed for age-restricted, private or members-only videos. Nubito borrows that browser&apos;s YouTube login.</source>
        <translation>Só é necessário para vídeos com restrição de idade, privados ou exclusivos para membros. O Nubito usa o login do YouTube desse navegador.</translation>
    </message>
    <message>
        <source>Browser button</source>
        <extracomment>Heading: a bookmark in the web browser that sends the page to Nubito</extracomment>
        <translation>Botão para o navegador</translation>
    </message>
    <message>
        <source>Drag this to your browser&apos;s bookmarks bar:</source>
        <translation>Arraste isto para a barra de favoritos do navegador:</translation>
    </message>
    <message>
        <source>Copy Bookmarklet Code</source>
        <translation>Copiar código do bookmarklet</translation>
    </message>
    <message>
        <source>On any YouTube page, click the bookmark to send the video to Nubito. If dragging doesn&apos;t work, make a new bookmark and paste the copied code as its address.</source>
        <translation>Em qualquer página do YouTube, clique no favorito para enviar o vídeo ao Nubito. Se arrastar não funcionar, crie um novo favorito e cole o código copiado como endereço.</translation>
    </message>
    <message>
        <source>App updates</source>
        <translation>Atualizações do aplicativo</translation>
    </message>
    <message>
        <source>Check for new versions automatically</source>
        <translation>Verificar novas versões automaticamente</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Mecanismo de download</translation>
    </message>
    <message>
        <source>Update automatically each week</source>
        <translation>Atualizar automaticamente toda semana</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Reinstall Engine</source>
        <translation>Reinstalar mecanismo</translation>
    </message>
    <message>
        <source>yt-dlp is the free tool that does the downloading. A firewall such as OpenSnitch may ask about it. It connects to GitHub for its own updates, and to the sites you save from. &lt;a href=&quot;%1&quot;&gt;More about this&lt;/a&gt;</source>
        <translation>O yt-dlp é a ferramenta livre que faz os downloads. Um firewall como o OpenSnitch pode perguntar sobre ele. Ele se conecta ao GitHub para as próprias atualizações e aos sites de onde você salva. &lt;a href=&quot;%1&quot;&gt;Saiba mais&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>The button after it copied the code: &quot;Copied&quot;</extracomment>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <extracomment>%1 says when, such as &quot;5 minutes ago&quot; or &quot;yesterday&quot;</extracomment>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Once a week Nubito asks %1 whether there&apos;s a newer version. Nothing about you or your downloads is sent.</source>
        <translation>Uma vez por semana, o Nubito pergunta a %1 se há uma versão mais nova. Nada sobre você ou seus downloads é enviado.</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>%1 (build %2)</source>
        <extracomment>The version and the build number, such as &quot;1.2 (build 40)&quot;</extracomment>
        <translation>%1 (build %2)</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>Just now, as in &quot;Last checked now&quot;</extracomment>
        <translation>agora mesmo</translation>
    </message>
    <message numerus="yes">
        <source>%n second ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>há %n segundo</numerusform>
            <numerusform>há %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n second</source>
        <translation>
            <numerusform>em %n segundo</numerusform>
            <numerusform>em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n seconds</source>
        <translation>
            <numerusform>em %n segundo</numerusform>
            <numerusform>em %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>há %n minuto</numerusform>
            <numerusform>há %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minute</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>em %n minuto</numerusform>
            <numerusform>em %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>há %n hora</numerusform>
            <numerusform>há %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hour</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>em %n hora</numerusform>
            <numerusform>em %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>há %n dia</numerusform>
            <numerusform>há %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n days</source>
        <translation>
            <numerusform>em %n dia</numerusform>
            <numerusform>em %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ontem</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation>amanhã</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>há %n semana</numerusform>
            <numerusform>há %n semanas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n weeks</source>
        <translation>
            <numerusform>em %n semana</numerusform>
            <numerusform>em %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>semana passada</translation>
    </message>
    <message>
        <source>next week</source>
        <translation>semana que vem</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>há %n mês</numerusform>
            <numerusform>há %n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n months</source>
        <translation>
            <numerusform>em %n mês</numerusform>
            <numerusform>em %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>mês passado</translation>
    </message>
    <message>
        <source>next month</source>
        <translation>mês que vem</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>há %n ano</numerusform>
            <numerusform>há %n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %n years</source>
        <translation>
            <numerusform>em %n ano</numerusform>
            <numerusform>em %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>ano passado</translation>
    </message>
    <message>
        <source>next year</source>
        <translation>ano que vem</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the download speed settings</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Fragments at once</source>
        <translation>Fragmentos simultâneos</translation>
    </message>
    <message>
        <source>Entries at once</source>
        <translation>Itens simultâneos</translation>
    </message>
    <message>
        <source>Limit download speed</source>
        <translation>Limitar a velocidade de download</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Speed limit unit</source>
        <translation>Unidade do limite de velocidade</translation>
    </message>
    <message>
        <source>A streamed video comes in pieces, and each download fetches this many of them at once; a plain file comes whole. Entries at once is how many downloads and conversions run side by side, and lowering it lets the running ones finish. A speed limit holds each download under its rate, fetching the pieces of a streamed video one at a time.</source>
        <translation>Um vídeo por streaming chega em fragmentos, e cada download baixa essa quantidade deles ao mesmo tempo; um arquivo comum chega inteiro. “Itens simultâneos” é quantos downloads e conversões rodam lado a lado; ao reduzir esse número, os que estão em andamento terminam normalmente. Um limite de velocidade mantém cada download abaixo do valor definido, baixando os fragmentos de um vídeo por streaming um de cada vez.</translation>
    </message>
    <message>
        <source>Keep the computer awake while entries run</source>
        <translation>Manter o computador ativo enquanto houver itens em andamento</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Nubito can&apos;t make the folder %1.</source>
        <translation>O Nubito não consegue criar a pasta %1.</translation>
    </message>
    <message>
        <source>The folder %1 doesn&apos;t exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 não é uma pasta.</translation>
    </message>
    <message>
        <source>The folder %1 belongs to another user.</source>
        <translation>A pasta %1 pertence a outro usuário.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>A pasta %1 está acessível a outros usuários.</translation>
    </message>
    <message>
        <source>Another start of Nubito is still under way.</source>
        <translation>Outra inicialização do Nubito ainda está em andamento.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached: %1.</source>
        <translation>O Nubito já está em execução, mas não pode ser contatado: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but didn&apos;t answer.</source>
        <translation>O Nubito já está em execução, mas não respondeu.</translation>
    </message>
    <message>
        <source>Nubito can&apos;t listen for later launches: %1.</source>
        <translation>O Nubito não consegue aguardar as próximas inicializações: %1.</translation>
    </message>
    <message>
        <source> These were not passed on: %1.</source>
        <translation> Estes não foram repassados: %1.</translation>
    </message>
    <message>
        <source>Nubito is already running but can&apos;t be reached.</source>
        <translation>O Nubito já está em execução, mas não pode ser contatado.</translation>
    </message>
    <message>
        <source> This launch changes nothing.</source>
        <translation> Esta inicialização não altera nada.</translation>
    </message>
    <message>
        <source>Later launches of Nubito can&apos;t reach this one.</source>
        <translation>As próximas inicializações do Nubito não poderão contatar esta instância.</translation>
    </message>
    <message>
        <source>Nubito is already running but was too busy to answer.</source>
        <translation>O Nubito já está em execução, mas estava ocupado demais para responder.</translation>
    </message>
    <message>
        <source>This Nubito can&apos;t answer commands.</source>
        <translation>Este Nubito não pode responder a comandos.</translation>
    </message>
</context>
<context>
    <name>SoundExtras</name>
    <message>
        <source>Even out loudness</source>
        <translation>Nivelar volume</translation>
    </message>
    <message>
        <source>Brings quiet and loud parts closer together, at a comfortable level. The sound is re-encoded.</source>
        <translation>Aproxima as partes baixas e altas, em um nível confortável. O som é recodificado.</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>Verb: cut the sound to a part of it</extracomment>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Keep only part of the sound. Times are minutes and seconds, such as 1:30.</source>
        <translation>Manter só uma parte do som. Os tempos são em minutos e segundos, como 1:30.</translation>
    </message>
    <message>
        <source>from</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Trim start</source>
        <translation>Início do corte</translation>
    </message>
    <message>
        <source>to</source>
        <extracomment>Trim times: &quot;from 0:30 to 1:45&quot;</extracomment>
        <translation>a</translation>
    </message>
    <message>
        <source>Trim end</source>
        <translation>Fim do corte</translation>
    </message>
    <message>
        <source>end</source>
        <extracomment>Hint of the trim&apos;s end field while the file&apos;s length is unknown: the file&apos;s end</extracomment>
        <translation>fim</translation>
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
        <translation>Digite a velocidade em algarismos, no mínimo 1 KB/s, por exemplo %1.</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Working</source>
        <extracomment>Accessible name of the busy spinner</extracomment>
        <translation>Trabalhando</translation>
    </message>
</context>
<context>
    <name>StandardUserDriver</name>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Você já tem a versão mais recente.</translation>
    </message>
    <message>
        <source>Nubito %1 is the newest version.</source>
        <translation>O Nubito %1 é a versão mais recente.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t check for updates.</source>
        <translation>O Nubito não conseguiu verificar se há atualizações.</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>Save Here</source>
        <translation>Salvar aqui</translation>
    </message>
</context>
<context>
    <name>Terminal</name>
    <message>
        <source>“nubito --help” lists the commands and their options.</source>
        <translation>“nubito --help” lista os comandos e as opções deles.</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em andamento</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>concluído</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>conversion</source>
        <translation>conversão</translation>
    </message>
    <message>
        <source>download</source>
        <translation>download</translation>
    </message>
    <message>
        <source>No Nubito is running. Start one with “nubito --headless”, or open its window.</source>
        <translation>Nenhum Nubito está em execução. Inicie um com “nubito --headless” ou abra a janela dele.</translation>
    </message>
    <message>
        <source>Nubito refused the command.</source>
        <translation>O Nubito recusou o comando.</translation>
    </message>
    <message>
        <source>Nubito could not be started: %1.</source>
        <translation>Não foi possível iniciar o Nubito: %1.</translation>
    </message>
    <message>
        <source>Nubito was started but its window never answered.</source>
        <translation>O Nubito foi iniciado, mas a janela dele nunca respondeu.</translation>
    </message>
    <message>
        <source>Nubito could not be started without a window.</source>
        <translation>Não foi possível iniciar o Nubito sem janela.</translation>
    </message>
    <message>
        <source>Nubito answered with a list that can&apos;t be read.</source>
        <translation>O Nubito respondeu com uma lista que não pode ser lida.</translation>
    </message>
    <message>
        <source>“%1” is no web address.</source>
        <translation>“%1” não é um endereço web.</translation>
    </message>
    <message>
        <source>“%1” is no file.</source>
        <translation>“%1” não é um arquivo.</translation>
    </message>
    <message>
        <source>Only the sound of one file at a time can be trimmed.</source>
        <translation>Só é possível cortar o som de um arquivo por vez.</translation>
    </message>
    <message>
        <source>The list in %1 can&apos;t be read.</source>
        <translation>Não é possível ler a lista em %1.</translation>
    </message>
    <message>
        <source>No entry has the ID %1.</source>
        <translation>Nenhum item tem o ID %1.</translation>
    </message>
    <message>
        <source>Nubito has ended, so these entries won&apos;t.</source>
        <translation>O Nubito foi encerrado, então estes itens não vão terminar.</translation>
    </message>
    <message>
        <source>Only one video at a time can be trimmed, not a playlist.</source>
        <translation>Só é possível cortar um vídeo por vez, não uma playlist.</translation>
    </message>
</context>
<context>
    <name>UpdateWindow</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>A new version of Nubito is available.</source>
        <translation>Uma nova versão do Nubito está disponível.</translation>
    </message>
    <message>
        <source>Nubito %1 is available; you have %2. Would you like to download it now?</source>
        <translation>O Nubito %1 está disponível; você tem a versão %2. Deseja baixá-la agora?</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>Download</source>
        <extracomment>Button: download the new version of Nubito</extracomment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas da versão</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <source>The check for updates was interrupted. Try again.</source>
        <translation>A verificação de atualizações foi interrompida. Tente novamente.</translation>
    </message>
    <message>
        <source>The update server answered with an error (HTTP %1). Try again later.</source>
        <translation>O servidor de atualizações respondeu com um erro (HTTP %1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update server took too long to answer. Try again later.</source>
        <translation>O servidor de atualizações demorou demais para responder. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Nubito couldn&apos;t reach the update server. Check your internet connection and try again.</source>
        <translation>O Nubito não conseguiu acessar o servidor de atualizações. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The update information from the server couldn&apos;t be read. Try again later.</source>
        <translation>Não foi possível ler as informações de atualização do servidor. Tente novamente mais tarde.</translation>
    </message>
</context>
</TS>
