# One test program for each folder of tests/, linked to the layer that the folder mirrors, and the benchmarks.

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib libcrypto)
include(GoogleTest)

file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/test-files SYMBOLIC)

add_library(orvanta_test_pch OBJECT cmake/pch.cpp)
target_link_libraries(orvanta_test_pch PRIVATE GTest::gmock)
target_precompile_headers(orvanta_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h> <filesystem> <optional> <span> <thread>)

orvanta_library(orvanta_test_support tests/support)
target_include_directories(orvanta_test_support PUBLIC tests)
target_link_libraries(orvanta_test_support PUBLIC orvanta_core GTest::gmock PkgConfig::HTTPLIB)

if(ORVANTA_SANITIZE)
  # Mesa is preloaded so that it is never unloaded: the sanitizers would blame it for what it still held.
  set(runtime libasan.so)
  if(ORVANTA_SANITIZE STREQUAL "thread")
    set(runtime libtsan.so)
  endif()
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime} OUTPUT_VARIABLE runtime
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_file(MESA_SOFTWARE_DRIVER swrast_dri.so REQUIRED PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri)
  set(program_preload "${runtime}:libEGL_mesa.so.0:${MESA_SOFTWARE_DRIVER}")
  set(test_environment "LD_PRELOAD=${program_preload}")
  # For the soaks that run test programs outside ctest.
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-preload "${program_preload}\n")
else()
  # Mesa's rasteriser thread can still be signalling a fence that the drawing thread has freed. The driver goes without
  # it, and so do the tests that make contexts of their own.
  set(program_preload "")
  set(test_environment "LP_NUM_THREADS=0")
endif()

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/platform/*.cpp tests/framework/*.cpp
     tests/game/*.cpp)
foreach(source IN LISTS test_sources)
  string(REGEX MATCH "^tests/(platform|[a-z]+/[a-z_]+)/" _ ${source})
  string(REPLACE "/" "_" program "test_${CMAKE_MATCH_1}")
  if(NOT TARGET ${program})
    add_executable(${program})
    target_precompile_headers(${program} REUSE_FROM orvanta_test_pch)
    target_link_libraries(${program} PRIVATE orvanta_test_support GTest::gtest_main)
    if(program MATCHES "^test_game")
      target_link_libraries(${program} PRIVATE orvanta_game_driver)
    elseif(NOT program MATCHES "^test_(platform|framework_core)$")
      target_link_libraries(${program} PRIVATE orvanta_driver)
    endif()
    if(program STREQUAL "test_platform")
      target_link_libraries(${program} PRIVATE PkgConfig::PLATFORM)
    endif()
    add_dependencies(${program} content)
    gtest_discover_tests(${program} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT ${test_environment})
  endif()
  target_sources(${program} PRIVATE ${source})
endforeach()

file(GLOB_RECURSE bench_sources CONFIGURE_DEPENDS bench/*.cpp)
if(bench_sources AND NOT ORVANTA_SANITIZE)
  add_executable(orvanta-bench ${bench_sources})
  orvanta_target(orvanta-bench)
  target_link_libraries(orvanta-bench PRIVATE orvanta_game_driver orvanta_test_support benchmark::benchmark_main)
  add_dependencies(orvanta-bench content)
endif()

# Tests through the shell. It hands the sanitizers' preload on to our programs only, since the system's own tools do
# not all survive it.
set(shell_environment "LP_NUM_THREADS=0;ORVANTA_PRELOAD=${program_preload}")
set(run [=[env LD_PRELOAD="$ORVANTA_PRELOAD"]=])

# The command line of the game itself.
if(TARGET orvanta)
  set(game $<TARGET_FILE:orvanta>)
  add_test(NAME CommandLine.PrintsItsVersion COMMAND ${game} --version)
  set_tests_properties(CommandLine.PrintsItsVersion PROPERTIES PASS_REGULAR_EXPRESSION "^Orvanta ${PROJECT_VERSION}\n$"
                       ENVIRONMENT "${test_environment}")
  set(check "${run} \"$0\" --bogus 2>&1; echo \"status $?\"; ${run} \"$0\" --data-dir 2>&1; echo \"status $?\"")
  add_test(NAME CommandLine.RefusesWhatItDoesNotKnow COMMAND sh -c "${check}" ${game})
  set_tests_properties(CommandLine.RefusesWhatItDoesNotKnow PROPERTIES ENVIRONMENT "${shell_environment}" PASS_REGULAR_EXPRESSION
                       "^orvanta: unknown option --bogus; try --help\nstatus 2\norvanta: --data-dir needs a folder; try --help\nstatus 2\n$")
  # Without a display the game says so in one line of standard error, writes nothing and fails.
  set(check "error=$(${run} \"$0\" --data-dir \"$1\" 2>&1 >/dev/null); status=$?; echo \"$error|$status\"; \
test -e \"$1\" && echo \"wrote $1\"")
  add_test(NAME CommandLine.WithoutADisplayExplainsInOneLine COMMAND sh -c "${check}" ${game} ${PROJECT_BINARY_DIR}/unused)
  set_tests_properties(CommandLine.WithoutADisplayExplainsInOneLine PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=x11;DISPLAY=;WAYLAND_DISPLAY=;${shell_environment}"
                       PASS_REGULAR_EXPRESSION "^orvanta: no display is available[^\n]*[|]1\n$")
  # The sound library is loaded for the first sound, not with the program: nothing up to the window needs it.
  set(check [=[env LD_PRELOAD="$ORVANTA_PRELOAD" LD_DEBUG=files "$0" --data-dir "$1" 2>&1 >/dev/null | grep 'file=libSDL2']=])
  add_test(NAME CommandLine.NothingBeforeTheWindowLoadsTheSoundLibrary COMMAND sh -c "${check}" ${game}
           ${PROJECT_BINARY_DIR}/unused)
  set_tests_properties(CommandLine.NothingBeforeTheWindowLoadsTheSoundLibrary PROPERTIES
                       ENVIRONMENT "SDL_VIDEODRIVER=x11;DISPLAY=;WAYLAND_DISPLAY=;${shell_environment}"
                       PASS_REGULAR_EXPRESSION "file=libSDL2-2[.]0" FAIL_REGULAR_EXPRESSION "file=libSDL2_mixer")
endif()

# The game installed for one user and the Debian package, each run in a virtual display through to its title. The
# sanitizers' builds are not installed.
if(TARGET orvanta AND TARGET orvanta-drive AND NOT ORVANTA_SANITIZE)
  add_test(NAME Install.RunsFromItsPrefixAndUninstallsWhole
           COMMAND ${PROJECT_SOURCE_DIR}/tools/install/check-install ${PROJECT_BINARY_DIR})
  add_test(NAME Install.PackageHoldsTheGameAndItsDependencies
           COMMAND ${PROJECT_SOURCE_DIR}/tools/install/check-package ${PROJECT_BINARY_DIR})
  set_tests_properties(Install.RunsFromItsPrefixAndUninstallsWhole Install.PackageHoldsTheGameAndItsDependencies
                       PROPERTIES ENVIRONMENT "${shell_environment}" TIMEOUT 240 RESOURCE_LOCK install-manifest)
endif()

# Scripts for the driver, each on a fresh data folder.
if(TARGET orvanta-drive)
  set(drive $<TARGET_FILE:orvanta-drive>)
  # Only the first start on a folder asks for the terms of use.
  set(check [=[dir=$(mktemp -d) && printf 'until-text Agree\nclick-text Agree\nuntil-form TitleForm\n' | env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" >/dev/null && printf 'until-form TitleForm\n' | env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.ASecondStartSkipsTheTerms COMMAND sh -c "${check}" ${drive})
  # The road from an empty folder to a saved island, whose slot the next start lists.
  set(check [=[dir=$(mktemp -d) && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$1" >/dev/null && printf 'until-form TitleForm
key select
click-text Start
until-text Palmhaven
' | env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.NewGame COMMAND sh -c "${check}" ${drive} ${PROJECT_SOURCE_DIR}/tests/scenarios/new-game.play)
  # With no server set, nothing on the road to the title loads libcurl, nor the libraries that it needs.
  set(check [=[dir=$(mktemp -d) && printf 'until-text Agree\nclick-text Agree\nuntil-form TitleForm\n' | env LD_PRELOAD="$ORVANTA_PRELOAD" LD_DEBUG=files "$0" --no-pixels --data-dir "$dir" >/dev/null 2>"$dir/loaded" && grep -q 'file=libSDL2' "$dir/loaded" && ! grep -q 'file=libcurl' "$dir/loaded"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.TheTitleLoadsNoWebLibrary COMMAND sh -c "${check}" ${drive})
  # "title" also agrees to terms that are showing already, wherever their cursor is.
  set(check [=[printf 'until-text Agree\nkey down\ntitle\n' | env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels]=])
  add_test(NAME Scenario.TitleAgreesToShownTerms COMMAND sh -c "${check}" ${drive})
  # A game saved after its opening event goes on where it was in the next process, and the opening is over.
  set(check [=[dir=$(mktemp -d) && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$1" >/dev/null && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$2" >/dev/null; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.SaveAndContinue COMMAND sh -c "${check}" ${drive} ${PROJECT_SOURCE_DIR}/tests/scenarios/save.play
           ${PROJECT_SOURCE_DIR}/tests/scenarios/continue.play)
  # A game whose window the player closes goes on in the next process from where it was closed.
  add_test(NAME Scenario.ClosingTheWindowKeepsTheGame COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/close-mid-game.play ${PROJECT_SOURCE_DIR}/tests/scenarios/continue-after-close.play)
  # A save written by an earlier build goes on loading in every later one.
  set(check [=[dir=$(mktemp -d) && cp -R "$1/." "$dir" && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$2" >/dev/null; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.AKeptSaveLoads COMMAND sh -c "${check}" ${drive} ${PROJECT_SOURCE_DIR}/tests/data/saves/middle
           ${PROJECT_SOURCE_DIR}/tests/scenarios/kept-save.play)
  # A start that finds the system save and the one before it damaged asks: a player who declines leaves every file as it
  # was, but for the temporary one that a killed save left, and one who takes fresh settings and records goes on with
  # both slots.
  set(check [=[dir=$(mktemp -d) && s="$1/tests/scenarios" && run() { env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$s/$1" >/dev/null; } && run save-first-slot.play && run save-second-slot.play && truncate -s 100 "$dir/rs/0000" "$dir/rs/previous/0000" && touch "$dir/rs/.0001.AbC123" && cp "$dir/rs/0000" "$dir/cut" && printf 'until-text could not be read\nclick-text No\nuntil-quit\n' | env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" >/dev/null && cmp "$dir/rs/0000" "$dir/cut" && test ! -e "$dir/rs/damaged" && test ! -e "$dir/rs/.0001.AbC123" && run damaged-system-save.play && run continue-second-slot.play && test -s "$dir/rs/damaged/0000"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.ADamagedSystemSaveStartsAfreshAndBothSlotsGoOn COMMAND sh -c "${check}" ${drive} ${PROJECT_SOURCE_DIR})
  # The item shop refuses what the medals cannot pay for, and takes nothing.
  set(check [=[dir=$(mktemp -d) && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --data-dir "$dir" "$1" >/dev/null; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.ShopShortages COMMAND sh -c "${check}" ${drive} ${PROJECT_SOURCE_DIR}/tests/scenarios/shop-shortages.play)
  add_test(NAME Scenario.HowToPlaySaysWhoBuildsAndHarvests COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/how-to-play.play)
  # The click that closes the departure does not reach the map beneath it.
  add_test(NAME Scenario.TheDeparturesClickIsItsAlone COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/departure-input.play)
  # An event's window waits while the mouse button is down, so that a press on the island keeps what it was for.
  add_test(NAME Scenario.AnEventWaitsForTheHeldPointer COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/held-pointer-event.play)
  # The first area explored brings a resident, and the first hour's talks say what is true then, whole in their windows.
  add_test(NAME Scenario.TheFirstHoursTalksAreTrueWhenSaid COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/first-area-explored.play)
  # The study's talk names a row of the menu that stands by the time the talk is read, and leads to the research.
  add_test(NAME Scenario.TheStudysTalkLeadsToItsRow COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/study-talk.play)
  # The late island stands whole where it is drawn while it goes on for a while, in the tall window and in two wide ones.
  add_test(NAME Scenario.TheLateIslandStandsWholeAsItGoesOn COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/late-island-fit.play)
  set(wide_check [=[dir=$(mktemp -d) && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-pixels --size "$2" --data-dir "$dir" "$1" >/dev/null; status=$?; rm -rf "$dir"; exit $status]=])
  foreach(size 1200x720 1280x720)
    add_test(NAME Scenario.TheLateIslandStandsWholeAsItGoesOn_${size} COMMAND sh -c "${wide_check}" ${drive}
             ${PROJECT_SOURCE_DIR}/tests/scenarios/late-island-fit.play ${size})
  endforeach()
  # A money event shows its sum and pays it only once the message is dismissed; run with pixels, from a folder of its
  # own, so that the scenario's shot is drawn and written too.
  set(check [=[dir=$(mktemp -d) && mkdir "$dir/data" "$dir/build" && cd "$dir" && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --data-dir "$dir/data" "$1" >/dev/null && test -s "$dir/build/gift-event.png"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.AMoneyEventPaysWhenItsMessageIsDismissed COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/gift-event.play)
  # The opening event of a new game, its two talks and the picture of welcome, drawn with pixels as the player sees it.
  set(check [=[dir=$(mktemp -d) && mkdir "$dir/data" "$dir/build" && cd "$dir" && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --data-dir "$dir/data" "$1" >/dev/null && test -s "$dir/build/opening-event.png"; status=$?; rm -rf "$dir"; exit $status]=])
  add_test(NAME Scenario.TheOpeningEventTalksThenWelcomes COMMAND sh -c "${check}" ${drive}
           ${PROJECT_SOURCE_DIR}/tests/scenarios/opening-event.play)
  # Random input on games of every stage at three window sizes; `make soak` runs 200,000 frames of it.
  add_test(NAME Abuse.RandomInputAtEveryStageAndSize
           COMMAND sh -c [=["$1/tools/soak" "$0" "${ORVANTA_SOAK_FRAMES:-4500}"]=] ${drive} ${PROJECT_SOURCE_DIR})
  set_tests_properties(Abuse.RandomInputAtEveryStageAndSize PROPERTIES ENVIRONMENT "${shell_environment}")
  # Every scenario hands the preload on to the driver. One left without it runs the driver with Mesa loaded late and
  # unloaded before the leak check, which then finds what Mesa's own globals held and cannot say whose it was.
  get_property(scenarios DIRECTORY PROPERTY TESTS)
  list(FILTER scenarios INCLUDE REGEX "^Scenario[.]")
  set_tests_properties(${scenarios} PROPERTIES ENVIRONMENT "${shell_environment}")
endif()

# The test player plays the campaign by keys and clicks, in three processes that quit and go on from their saves: up
# to its first voyage, on to the tally, and a game that carries the data over.
if(TARGET orvanta-play)
  set(check [=["$1/tools/play-campaign" "$0" 1]=])
  add_test(NAME Player.LongPlaysTheCampaign COMMAND sh -c "${check}" $<TARGET_FILE:orvanta-play> ${PROJECT_SOURCE_DIR})
  # The same player without training or gear keeps losing to the guardians of the later islands, past Gull Rock, or
  # fleeing them, up to the tally, and beats none of them.
  set(check [=[log=$(mktemp) && env LD_PRELOAD="$ORVANTA_PRELOAD" "$0" --no-training --seed 1 --until "the tally" --frames 800000 >"$log"; status=$?; later='\(Fernhollow\|Sunscorch\|Frostcap\|Emberpeak\)'; lost=$(grep -c "^battle \(lost\|left\) on .*against the guardian of $later" "$log"); beaten=$(grep -c "^milestone guardian of $later beaten" "$log"); echo "battles lost to the later guardians: $lost, later guardians beaten: $beaten"; rm -f "$log"; [ $status -eq 0 ] && [ "$lost" -ge 3 ] && [ "$beaten" -eq 0 ]]=])
  add_test(NAME Player.WithoutTrainingLosesToTheGuardians COMMAND sh -c "${check}" $<TARGET_FILE:orvanta-play>)
  set_tests_properties(Player.WithoutTrainingLosesToTheGuardians PROPERTIES ENVIRONMENT "${shell_environment}" TIMEOUT 900)
  # Two players of one seed play the same game side by side, frame by frame, through a save and a continue.
  set(check [=["$1/tools/play-twice" "$0" 3 30000 50000]=])
  add_test(NAME Player.TheSameSeedPlaysTheSameGame COMMAND sh -c "${check}" $<TARGET_FILE:orvanta-play> ${PROJECT_SOURCE_DIR})
  set_tests_properties(Player.TheSameSeedPlaysTheSameGame PROPERTIES ENVIRONMENT "${shell_environment}")
  set_tests_properties(Player.LongPlaysTheCampaign PROPERTIES ENVIRONMENT "${shell_environment}" TIMEOUT 900)
  # The newcomer, who knows only what the screens show and suggest, plays the first hour of a new game: no food runs
  # out on its expeditions, money rises over the first three months, and it always soon has something to do. `make
  # newcomer` plays three hours on four seeds.
  set(check [=["$1/tools/play-newcomer" "$0" 1 1]=])
  add_test(NAME Player.ANewcomerFindsItsWay COMMAND sh -c "${check}" $<TARGET_FILE:orvanta-play> ${PROJECT_SOURCE_DIR})
  set_tests_properties(Player.ANewcomerFindsItsWay PROPERTIES ENVIRONMENT "${shell_environment}" TIMEOUT 300)
endif()
