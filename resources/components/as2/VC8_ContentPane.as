// The scroll pane: content larger than the pane is seen through it, with
// a scroll bar on the right and one below (when autoHide is 1, only those
// the content needs) and the content dragged about with the mouse. A page
// is [kind, text, transition, seconds, frame]: kind 0 text, 1 HTML text,
// 2 a text file, 3 an HTML file, 4 a picture or movie file (a movie's
// frame a flash.geom.Rectangle), 5 an exported clip, 6 an exported bitmap,
// by its linkage name. setContent(kind, text, ...) shows one page;
// setContent(pages, n) several, from page n (from 1), with a row of page
// numbers below them; a page with a transition fades in over its seconds.
// Colours c: scroll track, scroll bar, face, arrow, background, text
// background, page numbers.
#initclip
function VC8ContentPane() {
    this.pages = [];
    this.page = -1;
    this.depth = 10;
    this.drawFrame();
}
VC8ContentPane.prototype = new MovieClip();
VC8ContentPane.BAR = 16;
VC8ContentPane.NAV = 18;
VC8ContentPane.STEP = 10;
VC8ContentPane.prototype.color = function(i, fallback) {
    return this.c == undefined || this.c[i] == undefined ? fallback : this.c[i];
};
VC8ContentPane.prototype.paneWidth = function() {
    return this.width == undefined ? 200 : this.width;
};
VC8ContentPane.prototype.paneHeight = function() {
    var h = this.height == undefined ? 150 : this.height;
    return this.pages.length > 1 ? Math.max(1, h - VC8ContentPane.NAV) : h;
};
VC8ContentPane.rect = function(mc, x, y, w, h, fill, alpha) {
    mc.beginFill(fill, alpha == undefined ? 100 : alpha);
    mc.moveTo(x, y);
    mc.lineTo(x + w, y);
    mc.lineTo(x + w, y + h);
    mc.lineTo(x, y + h);
    mc.lineTo(x, y);
    mc.endFill();
};
VC8ContentPane.prototype.setNewTextFormat = function(format) {
    this.format = format;
};
VC8ContentPane.prototype.setContent = function(kind, text, transition, seconds, frame) {
    if (kind instanceof Array) {
        this.pages = kind;
        var first = text == undefined ? 0 : Number(text) - 1;
        this.drawFrame();
        this.drawNumbers();
        this.showPage(Math.max(0, Math.min(first, this.pages.length - 1)));
        return;
    }
    this.pages = [[kind, text, transition, seconds, frame]];
    this.drawFrame();
    this.showPage(0);
};

// ---- the pane and its pages
VC8ContentPane.prototype.drawFrame = function() {
    var w = this.paneWidth(), h = this.paneHeight();
    this.clear();
    this.lineStyle(0, this.color(3, 0x404040), 100);
    VC8ContentPane.rect(this, 0, 0, w, h, this.color(4, 0xffffff));
    this.lineStyle();
    if (this.view == undefined) {
        this.createEmptyMovieClip("view", 2);
        this.createEmptyMovieClip("window", 3);
        this.view.setMask(this.window);
        this.createEmptyMovieClip("vBar", 4);
        this.createEmptyMovieClip("hBar", 5);
        var self = this;
        this.vBar.onPress = function() {
            self.pressBar(true);
        };
        this.hBar.onPress = function() {
            self.pressBar(false);
        };
        this.vBar.useHandCursor = this.hBar.useHandCursor = false;
    }
};
VC8ContentPane.prototype.drawNumbers = function() {
    if (this.numbers != undefined)
        this.numbers.removeMovieClip();
    if (this.pages.length < 2)
        return;
    var row = this.createEmptyMovieClip("numbers", 6);
    row._y = this.paneHeight();
    var self = this;
    for (var i = 0; i < this.pages.length; i++) {
        var n = row.createEmptyMovieClip("n" + i, i + 1);
        n._x = 2 + i * 20;
        n.index = i;
        VC8ContentPane.rect(n, 0, 1, 18, VC8ContentPane.NAV - 2, this.color(4, 0xffffff), 0);
        n.createTextField("label", 1, 0, 0, 18, VC8ContentPane.NAV);
        n.label.selectable = false;
        n.label.text = String(i + 1);
        n.label.setTextFormat(new TextFormat("Arial", 11, this.color(6, 0x602000), false, false, false, null,
            null, "center"));
        n.onRelease = function() {
            self.showPage(this.index);
        };
    }
};
VC8ContentPane.prototype.markNumber = function() {
    if (this.numbers == undefined)
        return;
    for (var i = 0; i < this.pages.length; i++) {
        var n = this.numbers["n" + i];
        n.label.setTextFormat(new TextFormat("Arial", 11, this.color(6, 0x602000), i == this.page, false,
            i == this.page));
    }
};
VC8ContentPane.prototype.showPage = function(index) {
    var p = this.pages[index];
    if (p == undefined)
        return;
    var first = this.page < 0;
    this.page = index;
    if (this.content != undefined)
        this.content.removeMovieClip();
    var d = this.depth++;
    var content = this.view.createEmptyMovieClip("page" + d, d);
    this.content = content;
    this.frame = p[4];
    var kind = Number(p[0]), text = p[1] == undefined ? "" : String(p[1]);
    var self = this;
    if (kind == 0 || kind == 1) {
        this.showText(text, kind == 1);
    } else if (kind == 2 || kind == 3) {
        var file = new LoadVars();
        file.onData = function(src) {
            if (src != undefined && self.content == content)
                self.showText(src, kind == 3);
        };
        file.load(text.split("\\").join("/"));
    } else if (kind == 4) {
        var loader = new MovieClipLoader();
        loader.addListener({onLoadInit: function(target) {
            self.layout();
        }});
        loader.loadClip(text.split("\\").join("/"), content.createEmptyMovieClip("file", 1));
    } else if (kind == 5) {
        content.attachMovie(text, "symbol", 1);
    } else if (kind == 6) {
        var bitmap = flash.display.BitmapData.loadBitmap(text);
        if (bitmap != undefined && bitmap != null)
            content.attachBitmap(bitmap, 1, "auto", true);
    }
    content._alpha = 100;
    this.fadeSeconds = 0;
    if (!first && p[2] != undefined && Number(p[3]) > 0) {
        content._alpha = 0;
        this.fadeStart = getTimer();
        this.fadeSeconds = Number(p[3]);
        this.onEnterFrame = function() {
            self.fade();
        };
    }
    this.markNumber();
    this.layout();
};
VC8ContentPane.prototype.fade = function() {
    var t = (getTimer() - this.fadeStart) / 1000;
    var p = Math.min(1, t / this.fadeSeconds);
    this.content._alpha = p * 100;
    if (p >= 1)
        delete this.onEnterFrame;
};
VC8ContentPane.prototype.showText = function(text, html) {
    if (this.ignoreCR == 1)
        text = text.split("\r").join("");
    var content = this.content;
    var wide = this.paneWidth() - VC8ContentPane.BAR;
    content.createTextField("field", 1, 0, 0, Math.max(1, wide), 10);
    var f = content.field;
    f.selectable = false;
    f.multiline = true;
    f.wordWrap = this.wordWrap != 0;
    f.autoSize = "left";
    f.background = true;
    f.backgroundColor = this.color(5, 0xfffcf0);
    if (this.format != undefined)
        f.setNewTextFormat(this.format);
    f.html = html;
    if (html)
        f.htmlText = text;
    else
        f.text = text;
    this.layout();
};

// ---- scrolling
VC8ContentPane.prototype.contentWidth = function() {
    if (this.frame != undefined && this.frame.width > 0)
        return this.frame.width;
    return this.content == undefined ? 0 : this.content._width;
};
VC8ContentPane.prototype.contentHeight = function() {
    if (this.frame != undefined && this.frame.height > 0)
        return this.frame.height;
    return this.content == undefined ? 0 : this.content._height;
};
// Which bars show, and the view they leave; a bar the other one makes
// needed counts too.
VC8ContentPane.prototype.layout = function() {
    var w = this.paneWidth(), h = this.paneHeight(), b = VC8ContentPane.BAR;
    var cw = this.contentWidth(), ch = this.contentHeight();
    var tall = ch > h || (cw > w && ch > h - b);
    var wide = cw > w || (ch > h && cw > w - b);
    if (this.autoHide == 0)
        tall = wide = true;
    this.showV = tall;
    this.showH = wide;
    this.viewW = Math.max(1, tall ? w - b : w);
    this.viewH = Math.max(1, wide ? h - b : h);
    this.window.clear();
    VC8ContentPane.rect(this.window, 0, 0, this.viewW, this.viewH, 0);
    this.scrollTo(-this.view._x, -this.view._y);
    var self = this;
    this.view.onPress = function() {
        self.startDragging();
    };
    this.view.onRelease = this.view.onReleaseOutside = function() {
        self.stopDragging();
    };
    this.view.useHandCursor = false;
};
VC8ContentPane.prototype.scrollTo = function(x, y) {
    var maxX = Math.max(0, this.contentWidth() - this.viewW);
    var maxY = Math.max(0, this.contentHeight() - this.viewH);
    this.view._x = -Math.max(0, Math.min(maxX, x));
    this.view._y = -Math.max(0, Math.min(maxY, y));
    this.drawBar(this.vBar, true, this.showV, -this.view._y, maxY);
    this.drawBar(this.hBar, false, this.showH, -this.view._x, maxX);
};
VC8ContentPane.prototype.drawBar = function(mc, vertical, shown, at, range) {
    mc.clear();
    mc._visible = shown;
    if (!shown)
        return;
    var b = VC8ContentPane.BAR;
    var along = vertical ? this.viewH : this.viewW;
    var view = vertical ? this.viewH : this.viewW;
    mc._x = vertical ? this.viewW : 0;
    mc._y = vertical ? 0 : this.viewH;
    var arrow = Math.min(b, along / 3), track = along - 2 * arrow;
    var thumb = range > 0 ? Math.max(8, track * view / (view + range)) : track;
    var pos = arrow + (range > 0 ? (track - thumb) * at / range : 0);
    var face = this.color(2, 0xb8d8e6), line = this.color(3, 0x6d879e);
    mc.lineStyle(0, line, 100);
    if (vertical) {
        VC8ContentPane.rect(mc, 0, 0, b, along, this.color(0, 0x6d879e));
        VC8ContentPane.rect(mc, 0, 0, b, arrow, face);
        VC8ContentPane.rect(mc, 0, along - arrow, b, arrow, face);
        VC8ContentPane.rect(mc, 1, pos, b - 2, thumb, this.color(1, 0xb8d8e6));
    } else {
        VC8ContentPane.rect(mc, 0, 0, along, b, this.color(0, 0x6d879e));
        VC8ContentPane.rect(mc, 0, 0, arrow, b, face);
        VC8ContentPane.rect(mc, along - arrow, 0, arrow, b, face);
        VC8ContentPane.rect(mc, pos, 1, thumb, b - 2, this.color(1, 0xb8d8e6));
    }
    mc.lineStyle();
    // The arrows' heads.
    mc.beginFill(line, 100);
    if (vertical) {
        mc.moveTo(b / 2, arrow / 2 - 3);
        mc.lineTo(b / 2 + 4, arrow / 2 + 2);
        mc.lineTo(b / 2 - 4, arrow / 2 + 2);
        mc.moveTo(b / 2, along - arrow / 2 + 3);
        mc.lineTo(b / 2 + 4, along - arrow / 2 - 2);
        mc.lineTo(b / 2 - 4, along - arrow / 2 - 2);
    } else {
        mc.moveTo(arrow / 2 - 3, b / 2);
        mc.lineTo(arrow / 2 + 2, b / 2 - 4);
        mc.lineTo(arrow / 2 + 2, b / 2 + 4);
        mc.moveTo(along - arrow / 2 + 3, b / 2);
        mc.lineTo(along - arrow / 2 - 2, b / 2 - 4);
        mc.lineTo(along - arrow / 2 - 2, b / 2 + 4);
    }
    mc.endFill();
};
// An arrow moves a step, the track moves to the point pressed.
VC8ContentPane.prototype.pressBar = function(vertical) {
    var mc = vertical ? this.vBar : this.hBar;
    var along = vertical ? this.viewH : this.viewW;
    var arrow = Math.min(VC8ContentPane.BAR, along / 3);
    var point = vertical ? mc._ymouse : mc._xmouse;
    var range = vertical ? Math.max(0, this.contentHeight() - this.viewH) : Math.max(0, this.contentWidth() - this.viewW);
    var at = vertical ? -this.view._y : -this.view._x;
    if (point < arrow)
        at -= VC8ContentPane.STEP;
    else if (point >= along - arrow)
        at += VC8ContentPane.STEP;
    else
        at = Math.round((point - arrow) / Math.max(1, along - 2 * arrow) * range);
    if (vertical)
        this.scrollTo(-this.view._x, at);
    else
        this.scrollTo(at, -this.view._y);
};
VC8ContentPane.prototype.startDragging = function() {
    this.dragX = this._xmouse - this.view._x;
    this.dragY = this._ymouse - this.view._y;
    var self = this;
    this.onMouseMove = function() {
        self.scrollTo(self.dragX - self._xmouse, self.dragY - self._ymouse);
    };
};
VC8ContentPane.prototype.stopDragging = function() {
    delete this.onMouseMove;
};
Object.registerClass("VC8_ContentPane", VC8ContentPane);
#endinitclip
