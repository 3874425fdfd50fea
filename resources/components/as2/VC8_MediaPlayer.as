// The media player: the playlist its set-up hands setPlaylist, played one
// item after the other on the screen above a bar of play/pause and next
// buttons with the item's label. An item is {label, value}; the value's
// extension says what it is: a still (jpg, jpeg, png, gif) shown for the
// stills duration, an mp3 sound, or a video (flv and the others) played
// into the movie's video holder when it has one. A value ending in ".fd"
// names the mp3 beside that frequency-data file. Repeat: 0 stops after the
// last item, 1 plays the first item again and again, 2 the whole list.
// Each new item calls the instance's onChange(index, label).
// Colours c: control base, control 1, 2 and 3, component and screen
// backgrounds. The timing follows the clock, not the frames.
#initclip
function VC8MediaPlayer() {
    this.items = [];
    this.current = -1;
    this.paused = false;
    this.ended = false;
    this.waiting = false;
    this.scaleMode = 2;
    this.bufferTime = 3;
    this.stillsDuration = 7000;
    this.volume = 70;
    this.repeat = 2;
    this.depth = 10;
    this.drawPlayer();
}
VC8MediaPlayer.prototype = new MovieClip();
VC8MediaPlayer.BAR = 22;
VC8MediaPlayer.prototype.color = function(i, fallback) {
    return this.c == undefined || this.c[i] == undefined ? fallback : this.c[i];
};
VC8MediaPlayer.prototype.playerWidth = function() {
    return this.width == undefined ? 320 : this.width;
};
VC8MediaPlayer.prototype.screenHeight = function() {
    var h = this.height == undefined ? 240 : this.height;
    return Math.max(1, h - VC8MediaPlayer.BAR);
};
VC8MediaPlayer.rect = function(mc, x, y, w, h, fill, alpha) {
    mc.beginFill(fill, alpha == undefined ? 100 : alpha);
    mc.moveTo(x, y);
    mc.lineTo(x + w, y);
    mc.lineTo(x + w, y + h);
    mc.lineTo(x, y + h);
    mc.lineTo(x, y);
    mc.endFill();
};
VC8MediaPlayer.kindOf = function(path) {
    var dot = path.lastIndexOf(".");
    var ext = dot < 0 ? "" : path.substr(dot + 1).toLowerCase();
    if (ext == "jpg" || ext == "jpeg" || ext == "png" || ext == "gif")
        return "still";
    if (ext == "mp3" || ext == "fd")
        return "sound";
    return "video";
};

// ---- the settings the set-up hands on
VC8MediaPlayer.prototype.setScaleMode = function(mode, all) {
    this.scaleMode = mode;
};
VC8MediaPlayer.prototype.setBufferTime = function(seconds) {
    this.bufferTime = seconds;
};
VC8MediaPlayer.prototype.setStillsDuration = function(ms) {
    this.stillsDuration = ms;
};
VC8MediaPlayer.prototype.setVolume = function(level) {
    this.volume = level;
    if (this.sound != undefined)
        this.sound.setVolume(level);
};
VC8MediaPlayer.prototype.setRepeat = function(mode) {
    this.repeat = mode;
};
// The list starts on the next frame, once the movie's scripts could set
// onChange.
VC8MediaPlayer.prototype.setPlaylist = function(items, start, paused) {
    this.stopMedia();
    this.items = items == undefined ? [] : items;
    this.first = start == undefined ? 0 : start;
    this.startPaused = paused == true;
    this.current = -1;
    this.ended = false;
    this.waiting = this.items.length > 0;
    this.drawPlayer();
    var self = this;
    this.onEnterFrame = function() {
        self.tick();
    };
};

// ---- drawing
VC8MediaPlayer.prototype.drawPlayer = function() {
    var w = this.playerWidth(), h = this.screenHeight();
    this.clear();
    VC8MediaPlayer.rect(this, 0, 0, w, h + VC8MediaPlayer.BAR, this.color(4, 0xd7dfe9));
    if (this.screen == undefined) {
        this.createEmptyMovieClip("screen", 2);
        this.createEmptyMovieClip("screenMask", 3);
        this.createEmptyMovieClip("bar", 4);
        this.screen.setMask(this.screenMask);
    }
    this.screenMask.clear();
    VC8MediaPlayer.rect(this.screenMask, 0, 0, w, h, 0);
    this.drawScreen();
    this.drawBar();
};
VC8MediaPlayer.prototype.drawScreen = function() {
    this.screen.clear();
    VC8MediaPlayer.rect(this.screen, 0, 0, this.playerWidth(), this.screenHeight(), this.color(5, 0x000000));
};
VC8MediaPlayer.prototype.drawBar = function() {
    var w = this.playerWidth(), b = VC8MediaPlayer.BAR;
    var bar = this.bar;
    bar._y = this.screenHeight();
    bar.clear();
    VC8MediaPlayer.rect(bar, 0, 0, w, b, this.color(4, 0xd7dfe9));
    var self = this;
    if (bar.playButton == undefined) {
        bar.createEmptyMovieClip("playButton", 1);
        bar.createEmptyMovieClip("nextButton", 2);
        bar.playButton.onRelease = function() {
            self.pressPlay();
        };
        bar.nextButton.onRelease = function() {
            self.pressNext();
        };
        bar.createTextField("label", 3, 2 * b + 2, 2, Math.max(1, w - 2 * b - 4), b - 4);
        bar.label.selectable = false;
    }
    var showPlay = this.paused || this.ended || this.current < 0;
    this.drawButton(bar.playButton, 3, showPlay ? 0 : 1);
    this.drawButton(bar.nextButton, b + 1, 2);
};
// Shapes: 0 play, 1 pause, 2 next.
VC8MediaPlayer.prototype.drawButton = function(mc, x, shape) {
    var s = VC8MediaPlayer.BAR - 6;
    mc._x = x;
    mc._y = 3;
    mc.clear();
    mc.lineStyle(0, this.color(2, 0x8399bb), 100);
    VC8MediaPlayer.rect(mc, 0, 0, s, s, this.color(0, 0xfcfcfc));
    mc.lineStyle();
    var mark = this.color(1, 0x8399bb);
    if (shape == 1) {
        VC8MediaPlayer.rect(mc, 4, 3, 3, s - 6, mark);
        VC8MediaPlayer.rect(mc, s - 7, 3, 3, s - 6, mark);
        return;
    }
    mc.beginFill(mark, 100);
    mc.moveTo(5, 3);
    mc.lineTo(5, s - 3);
    mc.lineTo(s - 5, s / 2);
    mc.lineTo(5, 3);
    mc.endFill();
    if (shape == 2)
        VC8MediaPlayer.rect(mc, s - 5, 3, 2, s - 6, mark);
};

// ---- playing
VC8MediaPlayer.prototype.tick = function() {
    var now = getTimer();
    if (this.waiting) {
        this.waiting = false;
        this.playItem(Math.max(0, Math.min(this.first, this.items.length - 1)));
        if (this.startPaused)
            this.setPaused(true);
        this.last = now;
        return;
    }
    if (this.paused)
        this.itemStart += now - this.last;
    this.last = now;
    if (this.current < 0 || this.paused || this.ended)
        return;
    if (this.holdFor >= 0 && now - this.itemStart >= this.holdFor)
        this.advance(false);
};
VC8MediaPlayer.prototype.playItem = function(index) {
    this.stopMedia();
    this.current = index;
    var item = this.items[index];
    var path = String(item.value);
    var kind = VC8MediaPlayer.kindOf(path);
    this.itemStart = getTimer();
    this.holdFor = -1;
    this.drawScreen();
    var d = this.depth++;
    var holder = this.screen.createEmptyMovieClip("media" + d, d);
    this.media = holder;
    var self = this;
    if (kind == "still") {
        this.holdFor = this.stillsDuration;
        var loader = new MovieClipLoader();
        loader.addListener({onLoadInit: function(target) {
            self.fit(target, target._width, target._height);
        }, onLoadError: function() {
        }});
        loader.loadClip(path, holder.createEmptyMovieClip("file", 1));
    } else if (kind == "sound") {
        if (path.substr(path.length - 3).toLowerCase() == ".fd")
            path = path.substr(0, path.length - 3) + ".mp3";
        var snd = new Sound(holder);
        snd.onSoundComplete = function() {
            self.mediaDone();
        };
        snd.onLoad = function(ok) {
            if (!ok)
                self.holdFor = Math.max(1000, getTimer() - self.itemStart);
        };
        snd.loadSound(path, true);
        snd.setVolume(this.volume);
        this.sound = snd;
    } else {
        this.startVideo(holder, path);
    }
    this.bar.label.text = item.label == undefined ? "" : String(item.label);
    this.drawBar();
    if (this.onChange != undefined)
        this.onChange(index, item.label);
};
VC8MediaPlayer.prototype.startVideo = function(holder, path) {
    var nc = new NetConnection();
    nc.connect(null);
    var ns = new NetStream(nc);
    ns.setBufferTime(this.bufferTime);
    var self = this;
    ns.onStatus = function(info) {
        if (info.code == "NetStream.Play.Stop")
            self.mediaDone();
        else if (info.code == "NetStream.Play.StreamNotFound")
            self.holdFor = Math.max(1000, getTimer() - self.itemStart);
    };
    ns.onMetaData = function(info) {
        if (self.screenVideo != undefined && info.width > 0 && info.height > 0) {
            self.screenVideo._width = info.width;
            self.screenVideo._height = info.height;
            self.fit(self.screenVideo, info.width, info.height);
        }
    };
    // A movie that carries the video holder shows the picture; the sound
    // plays either way.
    var shown = holder.attachMovie("VC8_VideoHolder", "video", 1);
    if (shown != undefined && shown._video != undefined) {
        shown._video.attachVideo(ns);
        shown._video._width = this.playerWidth();
        shown._video._height = this.screenHeight();
        this.screenVideo = shown._video;
    }
    holder.attachAudio(ns);
    var sound = new Sound(holder);
    sound.setVolume(this.volume);
    ns.play(path);
    this.stream = ns;
};
// Scale mode 0 fits, 1 fills and crops, 2 crops the picture as it is;
// each centres it.
VC8MediaPlayer.prototype.fit = function(mc, pw, ph) {
    if (pw <= 0 || ph <= 0)
        return;
    var w = this.playerWidth(), h = this.screenHeight();
    var k = 1;
    if (this.scaleMode == 0)
        k = Math.min(w / pw, h / ph);
    else if (this.scaleMode == 1)
        k = Math.max(w / pw, h / ph);
    mc._xscale = mc._yscale = k * 100;
    mc._x = (w - pw * k) / 2;
    mc._y = (h - ph * k) / 2;
};
VC8MediaPlayer.prototype.mediaDone = function() {
    if (this.holdFor < 0 && !this.paused)
        this.advance(false);
};
VC8MediaPlayer.prototype.advance = function(asked) {
    var count = this.items.length;
    if (count == 0)
        return;
    if (this.repeat == 1 && !asked) {
        this.playItem(this.current);
        return;
    }
    var next = this.current + 1;
    if (next >= count) {
        if (this.repeat != 2 && !asked) {
            this.stopMedia();
            this.ended = true;
            this.drawBar();
            return;
        }
        next = 0;
    }
    this.ended = false;
    this.playItem(next);
};
VC8MediaPlayer.prototype.stopMedia = function() {
    if (this.sound != undefined)
        this.sound.stop();
    this.sound = undefined;
    if (this.stream != undefined)
        this.stream.close();
    this.stream = undefined;
    this.screenVideo = undefined;
    if (this.media != undefined)
        this.media.removeMovieClip();
    this.media = undefined;
};
VC8MediaPlayer.prototype.setPaused = function(hold) {
    if (hold == this.paused)
        return;
    this.paused = hold;
    if (this.sound != undefined) {
        if (hold) {
            this.soundAt = this.sound.position / 1000;
            this.sound.stop();
        } else {
            this.sound.start(this.soundAt);
        }
    }
    if (this.stream != undefined)
        this.stream.pause(hold);
    this.drawBar();
};
VC8MediaPlayer.prototype.pressPlay = function() {
    if (this.ended) {
        this.ended = false;
        this.playItem(0);
        return;
    }
    if (this.current >= 0)
        this.setPaused(!this.paused);
};
VC8MediaPlayer.prototype.pressNext = function() {
    if (this.paused)
        this.setPaused(false);
    this.advance(true);
};
Object.registerClass("VC8_MediaPlayer", VC8MediaPlayer);
#endinitclip
