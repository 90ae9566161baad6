#!/usr/bin/env bash
# End to end under Xvfb with openbox: 查看 → 着色方式 → 物态 chosen from the keyboard colours the
# tiles by their state at 25 ℃; 工具 → 相对分子质量计算器 opens the calculator, where CuSO4·5H2O
# pasted from the X clipboard gives 249.69 and 250, copied back to the clipboard and read from
# outside with xclip. (The middle dot is pasted: xdotool types a character that is not on the
# keyboard by remapping a key, which races with the program reading the map.)
# Usage: tst_views_and_tools.sh PATH-TO-periodic-table
source "$(dirname "$0")/desktop_session.sh"

# The colour of the pixel of the main window at the foot of the tile of main-grid cell (period,
# column), left of its caption, at 100 %, as ImageMagick writes it: "srgb(213,94,0)".
tile_colour() {
    local period="$1" column="$2"
    import -window "$MAIN" "$WORK/main.png"
    convert "$WORK/main.png" -format \
        "%[pixel:p{$((32 + 48 * (column - 1) + 5)),$((TABLE_TOP + 80 + 40 * (period - 1) + 35))}]" \
        info:
}
tile_is() { [ "$(tile_colour "$1" "$2")" = "$3" ]; }

windows_shown() { [ "$(program_windows)" = "$1" ]; }
# Presses key $1 and waits until one more window of the program (a menu) is on screen.
open_menu_with() {
    local before
    before=$(program_windows)
    press "$1"
    wait_until windows_shown $((before + 1))
}

clipboard_holds() {
    [ "$(timeout 5 xclip -selection clipboard -o -target UTF8_STRING 2>/dev/null)" = "$1" ]
}

# The colours of the view 物态.
SOLID="srgb(0,114,178)"
LIQUID="srgb(213,94,0)"
GAS="srgb(240,228,66)"

start_desktop
start_program
check "before a view is chosen, iron has its category's colour" tile_is 4 8 "srgb(192,0,192)"

# 查看 (Alt+V), 着色方式 (C), then the item after 元素类别.
check "Alt+V opens 查看" open_menu_with alt+v
check "C opens 着色方式" open_menu_with c
press Down Return
check "物态 at 25 ℃: mercury is liquid" wait_until tile_is 6 12 "$LIQUID"
check "...bromine is liquid" tile_is 4 17 "$LIQUID"
check "...iron is solid" tile_is 4 8 "$SOLID"
check "...chlorine and neon are gases" eval 'tile_is 3 17 "$GAS" && tile_is 2 18 "$GAS"'

# 工具 (Alt+T), 相对分子质量计算器 (M).
check "Alt+T opens 工具" open_menu_with alt+t
press m
check "工具 → 相对分子质量计算器 opens the calculator, active" becomes_active "相对分子质量计算器"
printf '%s' "CuSO4·5H2O" | xclip -selection clipboard -loops 1
press ctrl+v
press Tab ctrl+a ctrl+c
check "CuSO4·5H2O pasted gives 249.69" wait_until clipboard_holds "249.69"
press Tab ctrl+a ctrl+c
check "...and 250 with the exam papers' masses" wait_until clipboard_holds "250"

finish
