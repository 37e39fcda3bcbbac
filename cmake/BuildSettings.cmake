# Hosts and identities that the build decides; each lands in the generated BuildConfig.h.
set(NUBITO_SITE_URL "https://nubito.app" CACHE STRING "The maker's web site (home page and help pages)")
set(NUBITO_YTDLP_SOURCE "https://github.com" CACHE STRING "Base address of yt-dlp's releases")
set(NUBITO_DENO_SOURCE "https://github.com" CACHE STRING "Base address of deno's releases")
set(NUBITO_FFMPEG_SOURCE "https://ffmpeg.martin-riedl.de" CACHE STRING "Base address of the signed ffmpeg builds")
set(NUBITO_UPDATE_FEED "https://nubito.app/appcast.xml" CACHE STRING "Address of the application's update feed")
set(NUBITO_UPDATE_HOST "" CACHE STRING "Host named as the update server in the settings; empty: the update feed's host")
set(NUBITO_SIGNING_TEAM "NUBITOTEAM" CACHE STRING "Organizational unit that signs the ffmpeg and ffprobe builds")
set(NUBITO_TRUST_ANCHOR "${CMAKE_CURRENT_SOURCE_DIR}/data/trust-anchor.pem" CACHE FILEPATH
    "PEM root certificate that the ffmpeg and ffprobe signatures must chain to")
set(NUBITO_YOUTUBE_DOMAINS "youtube.com/;youtu.be/" CACHE STRING "Link fragments that the clipboard watch takes")

if(EXISTS "${NUBITO_TRUST_ANCHOR}")
  file(READ "${NUBITO_TRUST_ANCHOR}" NUBITO_TRUST_ANCHOR_PEM)
else()
  # Without an anchor no signature can be trusted: Nubito then installs yt-dlp and deno only and
  # uses the system's ffmpeg and ffprobe.
  message(WARNING "No trust anchor at ${NUBITO_TRUST_ANCHOR}: this build installs yt-dlp and deno only and uses the system's ffmpeg and ffprobe")
  set(NUBITO_TRUST_ANCHOR_PEM "")
endif()
string(REPLACE ";" "\", \"" NUBITO_YOUTUBE_DOMAINS_LIST "${NUBITO_YOUTUBE_DOMAINS}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildConfig.h.in ${CMAKE_BINARY_DIR}/generated/BuildConfig.h @ONLY)
