# Settings every Nubito target shares.
add_library(nubito_common INTERFACE)
target_compile_features(nubito_common INTERFACE cxx_std_20)
target_compile_definitions(nubito_common INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER)
target_compile_options(nubito_common INTERFACE
  -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
# A local that hides another local; GCC names this warning its own way.
target_compile_options(nubito_common INTERFACE
  $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  $<$<CXX_COMPILER_ID:Clang>:-Wshadow>)
# GCC 12 reports std::optional<QString> copies as maybe-uninitialized at -O2; it is noise.
target_compile_options(nubito_common INTERFACE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
if(NUBITO_WERROR)
  target_compile_options(nubito_common INTERFACE -Werror)
endif()
# Clang 14 can't assemble some coroutines (in tests, or with the fuzzer's instrumentation) when
# they carry the function-type check, so that one check of UndefinedBehaviorSanitizer is left
# out under clang.
set(NUBITO_CLANG_SANITIZER_FIXES $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
if(NUBITO_FUZZ)
  # Every Nubito source is instrumented for the fuzzer and checked; the targets in fuzz/ add
  # libFuzzer's main.
  target_compile_options(nubito_common INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined ${NUBITO_CLANG_SANITIZER_FIXES}
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(nubito_common INTERFACE -fsanitize=address,undefined)
elseif(NUBITO_SANITIZE)
  target_compile_options(nubito_common INTERFACE -fsanitize=address,undefined ${NUBITO_CLANG_SANITIZER_FIXES}
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(nubito_common INTERFACE -fsanitize=address,undefined)
endif()
