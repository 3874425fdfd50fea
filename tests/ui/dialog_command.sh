#!/bin/sh
# pellwick dialog 4866 writes a PNG that ImageMagick's identify reads, of the
# window's size, and --layout names the controls' pixel rectangles and the texts
# the dialog's own class gave them.
pellwick=$1
out=$2/dialog-4866.png
if ! command -v identify >/dev/null; then
    echo "identify (imagemagick) is missing: skipped"
    exit 77
fi
rm -f "$out"
layout=$("$pellwick" dialog 4866 -o "$out" --layout | tr -d ' \n') || exit 1
size=$(identify -format '%w %h %m' "$out") || exit 1
echo "identify: $size"
[ "$size" = "468 136 PNG" ] || { echo "unexpected size"; exit 1; }
echo "$layout" | grep -q '"client":\[462,107\]' || { echo "$layout"; exit 1; }
echo "$layout" | grep -q '"id":30192,"class":"Static","text":"Informationfortheuser.","rect":\[16,13,446,71\]' || { echo "$layout"; exit 1; }
echo "$layout" | grep -q '"id":2,"class":"Button","text":"Close","rect":\[362,75,450,101\]' || { echo "$layout"; exit 1; }
echo "$layout" | grep -q '"id":1518,"class":"Button","text":"Don.tshowagain","rect":\[18,79,142,98\]' || { echo "$layout"; exit 1; }
