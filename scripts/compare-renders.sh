#!/usr/bin/env bash
# Renders the screens into a folder, or compares two such folders pixel by pixel, for a change that
# must leave every look as it was.
#   scripts/compare-renders.sh render DIR        the gallery's render tests of a built tree, into DIR
#   scripts/compare-renders.sh compare A B [A2]  B against A; A2, a second render of A's build,
#                                                lets through what differs from one run to the next
# The build folder is $VANTEL_BUILD_DIR, else build; the programs must be built (their names below).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${VANTEL_BUILD_DIR:-build}"

# Every program whose cases write the screens' pictures into the gallery.
programs=(
  ui/vantel_ui_tests
  menubar/vantel_menubar_tests
  dashboard/vantel_dashboard_view_tests
  dashboard/vantel_summary_tests
  dashboard/vantel_keys_view_tests
  dashboard/vantel_activity_tab_tests
  dashboard/vantel_applist_tests
  dashboard/vantel_daycard_tests
  dashboard/vantel_dashboard_friends_tests
  settings/vantel_settings_view_tests
  settings/vantel_settings_move_tests
  economy-screen/vantel_economy_screen_view_tests
  economy-screen/vantel_market_language_tests
  friends-screen/vantel_friends_screen_view_tests
  games/vantel_duel_views_tests
  games/vantel_visitor_panel_tests
)

case "${1:-}" in
render)
  out="$(realpath -m "${2:?a folder for the pictures}")"
  rm -rf "$out"
  mkdir -p "$out"
  failed=0
  for program in "${programs[@]}"; do
    name="$(basename "$program")"
    # One folder per program: two programs may name a picture alike.
    if ! VANTEL_GALLERY_DIR="$out/$name" QT_QPA_PLATFORM=offscreen nice -n 10 \
        "$build/tests/$program" --gtest_brief=1 >"$out/$name.log" 2>&1; then
      echo "$name failed: $out/$name.log"
      failed=1
    fi
  done
  echo "$(find "$out" -name '*.png' | wc -l) pictures in $out"
  exit "$failed"
  ;;
compare)
  exec "$build/tests/render_compare" "${@:2}"
  ;;
*)
  sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
