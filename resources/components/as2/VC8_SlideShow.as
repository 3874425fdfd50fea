// The slide show: the pictures its set-up hands setSlides, each held for
// its seconds and brought in by its transition, with its captions over it
// and, when navigation is 1, a bar of previous, pause and next buttons
// below the pictures. A slide is [transition id, transition seconds,
// picture (an exported bitmap's name, else a file beside the movie),
// seconds held, scale mode (0 fit, 1 scale and crop, 2 crop), background,
// tone (2 sepia, 4 grey), sound, caption indexes, caption transition].
// The timing follows the clock, not the frames.
#initclip
function VC8SlideShow() {
    this.slides = [];
    this.captions = [];
    this.current = -1;
    this.paused = false;
    this.depth = 10;
}
VC8SlideShow.prototype = new MovieClip();
VC8SlideShow.BAR = 19;
VC8SlideShow.CAPTION_IN = 0.5;
VC8SlideShow.prototype.color = function(i, fallback) {
    return this.c == undefined || this.c[i] == undefined ? fallback : this.c[i];
};
VC8SlideShow.prototype.viewWidth = function() {
    return this.width == undefined ? 160 : this.width;
};
VC8SlideShow.prototype.viewHeight = function() {
    var h = this.height == undefined ? 120 : this.height;
    return this.navigation == 1 ? Math.max(1, h - VC8SlideShow.BAR) : h;
};
VC8SlideShow.rect = function(mc, x, y, w, h, fill, alpha) {
    mc.beginFill(fill, alpha == undefined ? 100 : alpha);
    mc.moveTo(x, y);
    mc.lineTo(x + w, y);
    mc.lineTo(x + w, y + h);
    mc.lineTo(x, y + h);
    mc.lineTo(x, y);
    mc.endFill();
};
VC8SlideShow.roundRect = function(mc, w, h, r) {
    r = Math.max(0, Math.min(r, Math.min(w, h) / 2));
    mc.moveTo(r, 0);
    mc.lineTo(w - r, 0);
    mc.curveTo(w, 0, w, r);
    mc.lineTo(w, h - r);
    mc.curveTo(w, h, w - r, h);
    mc.lineTo(r, h);
    mc.curveTo(0, h, 0, h - r);
    mc.lineTo(0, r);
    mc.curveTo(0, 0, r, 0);
};
VC8SlideShow.prototype.setSlides = function(slides, loopTo, captions, format) {
    this.slides = slides == undefined ? [] : slides;
    this.loopTo = loopTo == undefined ? -1 : loopTo;
    this.captions = captions == undefined ? [] : captions;
    this.format = format;
    var w = this.viewWidth(), h = this.viewHeight();
    this.createEmptyMovieClip("view", 2);
    this.createEmptyMovieClip("viewMask", 3);
    VC8SlideShow.rect(this.viewMask, 0, 0, w, h, 0);
    this.view.setMask(this.viewMask);
    if (this.navigation == 1)
        this.drawBar();
    if (this.border == 1) {
        this.createEmptyMovieClip("frame", 6);
        this.frame.lineStyle(0, this.color(2, 0xb8d8e6), 100);
        this.frame.moveTo(0, 0);
        this.frame.lineTo(w, 0);
        this.frame.lineTo(w, this.height);
        this.frame.lineTo(0, this.height);
        this.frame.lineTo(0, 0);
    }
    this.last = getTimer();
    if (this.slides.length > 0)
        this.go(0, false);
    var self = this;
    this.onEnterFrame = function() {
        self.tick();
    };
};

// ---- one slide: its background, its picture placed by the scale mode,
// its tone and its captions; the holder sits at the view's centre so that
// zooms and turns go about it.
VC8SlideShow.prototype.makeSlide = function(index) {
    var s = this.slides[index];
    var w = this.viewWidth(), h = this.viewHeight();
    var d = this.depth++;
    var holder = this.view.createEmptyMovieClip("slide" + d, d);
    holder._x = w / 2;
    holder._y = h / 2;
    var content = holder.createEmptyMovieClip("content", 1);
    content._x = -w / 2;
    content._y = -h / 2;
    VC8SlideShow.rect(content, 0, 0, w, h, s[5] == undefined ? 0xffffff : s[5]);
    var pic = content.createEmptyMovieClip("pic", 2);
    var bitmap = flash.display.BitmapData.loadBitmap(s[2]);
    var self = this;
    if (bitmap != undefined && bitmap != null) {
        pic.attachBitmap(bitmap, 1, "auto", true);
        this.place(pic, bitmap.width, bitmap.height, s[4]);
    } else if (s[2] != undefined && s[2] != "") {
        var file = pic.createEmptyMovieClip("file", 1);
        var loader = new MovieClipLoader();
        loader.addListener({onLoadInit: function(target) {
            self.place(pic, target._width, target._height, s[4]);
        }});
        loader.loadClip(s[2], file);
    }
    this.tone(pic, s[6]);
    if (s[8] != undefined)
        for (var i = 0; i < s[8].length; i++)
            this.makeCaption(content, this.captions[s[8][i]], i);
    return holder;
};
VC8SlideShow.prototype.place = function(pic, pw, ph, mode) {
    var w = this.viewWidth(), h = this.viewHeight();
    if (pw <= 0 || ph <= 0)
        return;
    var k = 1;
    if (mode == 0)
        k = Math.min(w / pw, h / ph);
    else if (mode == 1)
        k = Math.max(w / pw, h / ph);
    pic._xscale = pic._yscale = k * 100;
    pic._x = (w - pw * k) / 2;
    pic._y = (h - ph * k) / 2;
};
VC8SlideShow.prototype.tone = function(mc, tone) {
    var m = null;
    if (tone == 2)
        m = [0.393, 0.769, 0.189, 0, 0, 0.349, 0.686, 0.168, 0, 0, 0.272, 0.534, 0.131, 0, 0, 0, 0, 0, 1, 0];
    else if (tone == 4)
        m = [0.299, 0.587, 0.114, 0, 0, 0.299, 0.587, 0.114, 0, 0, 0.299, 0.587, 0.114, 0, 0, 0, 0, 0, 1, 0];
    if (m != null && flash.filters.ColorMatrixFilter != undefined)
        mc.filters = [new flash.filters.ColorMatrixFilter(m)];
};
VC8SlideShow.prototype.makeCaption = function(content, cap, i) {
    if (cap == undefined)
        return;
    var box = content.createEmptyMovieClip("caption" + i, 20 + i);
    box._x = cap.x;
    box._y = cap.y;
    box.home = cap.y;
    box.homeX = cap.x;
    var w = Math.max(1, cap.w), h = Math.max(1, cap.h);
    box.lineStyle(0, cap.line == undefined ? 0 : cap.line, 100);
    box.beginFill(cap.fill == undefined ? 0xffffff : cap.fill, 100);
    VC8SlideShow.roundRect(box, w, h, cap.cradius == undefined ? 0 : cap.cradius);
    box.endFill();
    if (cap.text != undefined) {
        box.createTextField("label", 1, 2, 1, Math.max(1, w - 4), Math.max(1, h - 2));
        box.label.selectable = false;
        box.label.multiline = true;
        box.label.wordWrap = true;
        box.label.text = cap.text;
        if (this.format != undefined)
            box.label.setTextFormat(this.format);
    }
    if (cap.link != undefined && cap.link != "")
        box.onRelease = function() {
            getURL(cap.link, "_blank");
        };
    box._visible = false;
};
// The captions of the current slide come in as its caption transition
// says (-1 none, 0 fade, 1 to 4 from the top, right, bottom, left).
VC8SlideShow.prototype.showCaptions = function(t) {
    var s = this.slides[this.current];
    if (s == undefined || s[8] == undefined || this.shown == undefined)
        return;
    var kind = s[9] == undefined ? 0 : s[9];
    var p = kind < 0 ? 1 : Math.min(1, t / VC8SlideShow.CAPTION_IN);
    var w = this.viewWidth(), h = this.viewHeight();
    for (var i = 0; i < s[8].length; i++) {
        var box = this.shown.content["caption" + i];
        if (box == undefined)
            continue;
        box._visible = true;
        box._alpha = kind == 0 ? p * 100 : 100;
        box._x = box.homeX;
        box._y = box.home;
        if (kind == 1)
            box._y = box.home - (box.home + box._height) * (1 - p);
        else if (kind == 2)
            box._x = box.homeX + (w - box.homeX) * (1 - p);
        else if (kind == 3)
            box._y = box.home + (h - box.home) * (1 - p);
        else if (kind == 4)
            box._x = box.homeX - (box.homeX + box._width) * (1 - p);
    }
};

// ---- changing slides
VC8SlideShow.prototype.go = function(index, animated) {
    if (index < 0 || index >= this.slides.length)
        return;
    this.finishChange();
    var previous = this.shown;
    this.current = index;
    this.shown = this.makeSlide(index);
    this.startSound(this.slides[index][7]);
    this.phaseStart = getTimer();
    if (animated && previous != undefined) {
        this.leaving = previous;
        this.phase = "change";
        this.animate(0);
    } else {
        if (previous != undefined)
            previous.removeMovieClip();
        this.phase = "hold";
    }
};
VC8SlideShow.prototype.finishChange = function() {
    if (this.leaving != undefined) {
        this.leaving.removeMovieClip();
        this.leaving = undefined;
    }
    if (this.shown != undefined) {
        var w = this.viewWidth(), h = this.viewHeight();
        this.shown._x = w / 2;
        this.shown._y = h / 2;
        this.shown._xscale = this.shown._yscale = 100;
        this.shown._rotation = 0;
        this.shown._alpha = 100;
        if (this.shown.wipe != undefined) {
            this.shown.setMask(null);
            this.shown.wipe.removeMovieClip();
            this.shown.wipe = undefined;
        }
    }
};
// Transition ids: 1 fade, 2 slide left, 3 slide right, 4 zoom in, 5 zoom
// out, 6 rotate, 7 blinds, 8 dissolve; any other id fades.
VC8SlideShow.prototype.animate = function(p) {
    var s = this.slides[this.current];
    var id = Number(s[0]);
    var a = this.shown, b = this.leaving;
    var w = this.viewWidth(), h = this.viewHeight();
    var e = p * p * (3 - 2 * p);
    if (id == 2 || id == 3) {
        var dir = id == 2 ? 1 : -1;
        a._x = w / 2 + dir * w * (1 - e);
        b._x = w / 2 - dir * w * e;
    } else if (id == 4) {
        a._xscale = a._yscale = Math.max(1, e * 100);
    } else if (id == 5) {
        // The old slide shrinks away over the new one.
        if (a.getDepth() > b.getDepth())
            a.swapDepths(b);
        b._xscale = b._yscale = Math.max(1, (1 - e) * 100);
        b._alpha = (1 - e) * 100;
    } else if (id == 6) {
        a._rotation = -180 * (1 - e);
        a._xscale = a._yscale = Math.max(1, e * 100);
    } else if (id == 7 || id == 8) {
        this.wipe(a, id, e);
    } else {
        a._alpha = e * 100;
    }
};
VC8SlideShow.prototype.wipe = function(a, id, p) {
    var w = this.viewWidth(), h = this.viewHeight();
    if (a.wipe == undefined) {
        a.wipe = this.view.createEmptyMovieClip("wipe" + this.depth, this.depth++);
        a.setMask(a.wipe);
        if (id == 8) {
            // The cells come in a shuffled order, fixed for the change.
            a.cells = [];
            for (var i = 0; i < 64; i++)
                a.cells.push(i);
            for (var j = 63; j > 0; j--) {
                var k = Math.floor(Math.random() * (j + 1));
                var t = a.cells[j];
                a.cells[j] = a.cells[k];
                a.cells[k] = t;
            }
        }
    }
    var m = a.wipe;
    m.clear();
    if (id == 7) {
        var strip = h / 8;
        for (var r = 0; r < 8; r++)
            VC8SlideShow.rect(m, 0, r * strip, w, Math.max(0.1, strip * p), 0);
    } else {
        var n = Math.floor(p * 64);
        var cw = w / 8, ch = h / 8;
        VC8SlideShow.rect(m, 0, 0, 0.1, 0.1, 0);
        for (var c = 0; c < n; c++)
            VC8SlideShow.rect(m, (a.cells[c] % 8) * cw, Math.floor(a.cells[c] / 8) * ch, cw, ch, 0);
    }
};
VC8SlideShow.prototype.next = function() {
    if (this.current + 1 < this.slides.length)
        return this.current + 1;
    return this.loopTo >= 0 && this.loopTo < this.slides.length ? this.loopTo : -1;
};
VC8SlideShow.prototype.startSound = function(name) {
    if (this.sound != undefined)
        this.sound.stop();
    this.sound = undefined;
    this.soundDone = false;
    if (name == undefined || name == null || name == "")
        return;
    var holder = this.createEmptyMovieClip("soundClip", 5);
    var snd = new Sound(holder);
    var self = this;
    snd.onSoundComplete = function() {
        self.soundDone = true;
    };
    snd.attachSound(name);
    if (snd.duration > 0)
        snd.start();
    else
        snd.loadSound(name, true);
    this.sound = snd;
};
VC8SlideShow.prototype.tick = function() {
    var now = getTimer();
    // A paused show holds its place in time.
    if (this.paused)
        this.phaseStart += now - this.last;
    this.last = now;
    if (this.current < 0 || this.paused)
        return;
    var s = this.slides[this.current];
    var t = (now - this.phaseStart) / 1000;
    if (this.phase == "change") {
        var p = s[1] > 0 ? Math.min(1, t / s[1]) : 1;
        this.animate(p);
        if (p >= 1) {
            this.finishChange();
            this.phase = "hold";
            this.phaseStart = now;
        }
        return;
    }
    this.showCaptions(t);
    // With sound mode 1 a slide with a sound lasts as long as its sound.
    var held = this.soundmode == 1 && this.sound != undefined ? this.soundDone : t >= s[3];
    if (held) {
        var n = this.next();
        if (n >= 0)
            this.go(n, true);
    }
};

// ---- the navigation bar
VC8SlideShow.prototype.drawBar = function() {
    var w = this.viewWidth(), y = this.viewHeight();
    var bar = this.createEmptyMovieClip("bar", 4);
    bar._y = y;
    VC8SlideShow.rect(bar, 0, 0, w, VC8SlideShow.BAR, this.color(4, 0xa3b8c1));
    var self = this;
    var names = ["back", "pause", "forward"];
    for (var i = 0; i < 3; i++) {
        var b = bar.createEmptyMovieClip(names[i], 1 + i);
        b._x = w / 2 - 33 + i * 22;
        b._y = 1;
        b.kind = i;
        this.drawButton(b, false);
        b.onRelease = function() {
            self.pressButton(this.kind);
        };
    }
};
VC8SlideShow.prototype.drawButton = function(b, showPlay) {
    b.clear();
    VC8SlideShow.rect(b, 0, 0, 20, VC8SlideShow.BAR - 2, this.color(2, 0xb8d8e6));
    b.beginFill(this.color(3, 0x6d879e), 100);
    if (b.kind == 0) {
        b.moveTo(14, 4);
        b.lineTo(14, 13);
        b.lineTo(6, 8.5);
    } else if (b.kind == 2) {
        b.moveTo(6, 4);
        b.lineTo(6, 13);
        b.lineTo(14, 8.5);
    } else if (showPlay) {
        b.moveTo(7, 4);
        b.lineTo(7, 13);
        b.lineTo(14, 8.5);
    } else {
        VC8SlideShow.rect(b, 6, 4, 3, 9, this.color(3, 0x6d879e));
        VC8SlideShow.rect(b, 11, 4, 3, 9, this.color(3, 0x6d879e));
    }
    b.endFill();
};
VC8SlideShow.prototype.pressButton = function(kind) {
    if (kind == 1) {
        this.paused = !this.paused;
        this.drawButton(this.bar.pause, this.paused);
        return;
    }
    var count = this.slides.length;
    if (count == 0)
        return;
    var n = kind == 0 ? (this.current + count - 1) % count : (this.current + 1) % count;
    this.go(n, false);
};
Object.registerClass("VC8_SlideShow", VC8SlideShow);
#endinitclip
