# Shared by the end-to-end tests of where windows go: geometry as the window manager has it.
# shellcheck shell=bash

# The frame of window $1 on the screen, decorations included: "x y width height".
frame_of() {
    local left right top bottom x y width height
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y width height < <(xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# The work area of the current desktop, the screen less its panels: "x y width height".
work_area() {
    xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{ print $1, $2, $3, $4 }'
}

# Whether the frame "x y width height" in $1 lies wholly inside the area in $2.
lies_inside() {
    local x y w h ax ay aw ah
    read -r x y w h <<<"$1"
    read -r ax ay aw ah <<<"$2"
    [ "$x" -ge "$ax" ] && [ "$y" -ge "$ay" ] && [ $((x + w)) -le $((ax + aw)) ] &&
        [ $((y + h)) -le $((ay + ah)) ]
}

# Openbox's configuration with rules that place the windows titled $2, $4... at $3, $5...
# ("x y", the frame's top-left corner), written to the file $1.
place_windows_by_rule() {
    local file="$1"
    shift
    {
        echo '<?xml version="1.0" encoding="UTF-8"?>'
        echo '<openbox_config xmlns="http://openbox.org/3.4/rc"><applications>'
        while [ $# -ge 2 ]; do
            read -r x y <<<"$2"
            echo "<application title=\"$1\"><position><x>$x</x><y>$y</y></position></application>"
            shift 2
        done
        echo '</applications></openbox_config>'
    } >"$file"
}
