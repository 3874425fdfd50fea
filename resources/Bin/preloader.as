// The gradient bar preloader. The export puts the bar's settings before
// these lines: a bottom shape ("os_") and a top shape ("is_") that grows
// with the share of the movie loaded, and a text of the progress. The
// export's second frame stops until "perc", the loaded share, is 1.
perc = 0;
var pl_start = getTimer();
var pl_clip = this.createEmptyMovieClip("pl_clip", 16000);
var pl_text = this.createTextField("pl_text", 16001, 0, 0, 0, 0);
pl_text.autoSize = "center";
pl_text.selectable = false;
pl_text.setNewTextFormat(text_format);

function pl_alphas(list) {
    var out = [];
    for (var i = 0; i < list.length; i++)
        out.push(Math.round(list[i] * 100 / 255));
    return out;
}

function pl_fill(clip, x, y, w, h, fillType, colors, alphas, ratios) {
    if (colors.length == 0)
        return false;
    var turn = fillType == 1 ? Math.PI / 2 : 0;
    var box = {matrixType: "box", x: x, y: y, w: w, h: h, r: turn};
    clip.beginGradientFill(fillType == 2 ? "radial" : "linear", colors, pl_alphas(alphas), ratios, box);
    return true;
}

// A rectangle whose short sides are rounded by `roundness` percent.
function pl_rounded(clip, x, y, w, h, roundness) {
    var r = Math.min(w, h) / 2 * roundness / 100;
    clip.moveTo(x + r, y);
    clip.lineTo(x + w - r, y);
    clip.curveTo(x + w, y, x + w, y + r);
    clip.lineTo(x + w, y + h - r);
    clip.curveTo(x + w, y + h, x + w - r, y + h);
    clip.lineTo(x + r, y + h);
    clip.curveTo(x, y + h, x, y + h - r);
    clip.lineTo(x, y + r);
    clip.curveTo(x, y, x + r, y);
}

// The part of a circle swept clockwise from twelve o'clock.
function pl_sector(clip, cx, cy, radius, share) {
    var steps = Math.max(1, Math.ceil(share * 32));
    clip.moveTo(cx, cy);
    for (var i = 0; i <= steps; i++) {
        var a = -Math.PI / 2 + 2 * Math.PI * share * i / steps;
        clip.lineTo(cx + radius * Math.cos(a), cy + radius * Math.sin(a));
    }
    clip.lineTo(cx, cy);
}

function pl_draw() {
    var total = getBytesTotal();
    var loaded = getBytesLoaded();
    perc = total > 0 ? Math.min(1, loaded / total) : 1;
    pl_clip.clear();
    if (getTimer() - pl_start < delay_showing)
        return;
    var x = Stage.width / 2 + dx - os_width / 2;
    var y = Stage.height / 2 + dy - os_height / 2;
    pl_clip.lineStyle(line_thickness, os_line_color, os_line_alpha);
    var filled = pl_fill(pl_clip, x, y, os_width, os_height, os_fill_type, os_fill_colors, os_fill_alphas, os_fill_ratios);
    pl_rounded(pl_clip, x, y, os_width, os_height, os_roundness);
    if (filled)
        pl_clip.endFill();

    var ix = x + is_padding;
    var iy = y + is_padding;
    var iw = Math.max(0, os_width - 2 * is_padding);
    var ih = Math.max(0, os_height - 2 * is_padding);
    pl_clip.lineStyle(line_thickness, is_line_color, is_line_alpha);
    filled = pl_fill(pl_clip, ix, iy, iw, ih, is_fill_type, is_fill_colors, is_fill_alphas, is_fill_ratios);
    if (progress_type == 2) {
        pl_sector(pl_clip, ix + iw / 2, iy + ih / 2, Math.min(iw, ih) / 2, perc);
    } else if (progress_type == 1) {
        pl_rounded(pl_clip, ix, iy + ih * (1 - perc), iw, ih * perc, is_roundness);
    } else {
        pl_rounded(pl_clip, ix, iy, iw * perc, ih, is_roundness);
    }
    if (filled)
        pl_clip.endFill();

    if (display == 1)
        pl_text.text = Math.round(perc * 100) + "%";
    else if (display == 2)
        pl_text.text = Math.round(loaded / 1024) + " KB";
    else
        pl_text.text = "";
    pl_text._x = x + os_width / 2 - pl_text._width / 2;
    if (text_align == 0)
        pl_text._y = y - pl_text._height - 2;
    else if (text_align == 1)
        pl_text._y = y + os_height / 2 - pl_text._height / 2;
    else
        pl_text._y = y + os_height + 2;
}

pl_clip.onEnterFrame = function () {
    pl_draw();
    if (perc == 1) {
        pl_text.removeTextField();
        this._parent.play();
        this.removeMovieClip();
    }
};
pl_draw();
if (perc == 1) {
    pl_text.removeTextField();
    pl_clip.removeMovieClip();
}
