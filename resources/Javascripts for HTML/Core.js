/* Pellwick HTML5 runtime: display objects (D) and the frame timeline of a
 * canvas. A canvas with an "init" attribute names the page function that
 * builds its timeline; the function runs with this.root set to the root
 * timeline, then the timeline plays at the canvas's "fps". Objects animate
 * by frame tweens: obj.t(first, last, property, from, to [, ease, options])
 * and obj.t2(...) for two properties at once. An object may carry a matrix
 * (ma, mb, mc, md) applied after its place and turn, and a mask: a vector
 * object beside it whose outline clips what it draws. */
(function (window) {
  "use strict";
  var document = window.document;

  // Markers of vector arrays: stroke, fill, move, line, curve, draw.
  window.$s = "s"; window.$f = "f"; window.$m = "m"; window.$l = "l"; window.$c = "c"; window.$d = "d"; window.$g = "g";
  window.$b = "b"; window.$r = "r"; window.$q = "q"; window.$n = "n";

  function hexColour(n) {
    return "#" + ("000000" + (Math.round(n) & 0xffffff).toString(16)).slice(-6);
  }
  function mixColour(a, b, k) {
    var out = 0;
    for (var s = 16; s >= 0; s -= 8) {
      var ca = (a >> s) & 255, cb = (b >> s) & 255;
      out = out * 256 + Math.round(ca + (cb - ca) * k);
    }
    return out;
  }
  var ELEMENT = /^([A-Za-z_$][\w$]*)\[(\d+)\]$/;
  // A vector array whose lines and curves may be given from the point
  // before them ($r dx dy, $q cx cy x y): every point from the origin; a
  // move and a line to the same point may be one ($n x y).
  function absolute(src) {
    var x = 0, y = 0;
    for (var i = 0; i < src.length;) {
      switch (src[i]) {
        case "s": case "b": i += 3; break;
        case "f": i += 2; break;
        case "g": i += 10; break;
        case "n": src.splice(i, 3, "m", src[i + 1], src[i + 2], "l", src[i + 1], src[i + 2]); break;
        case "r": src[i] = "l"; src[i + 1] += x; src[i + 2] += y; // falls through
        case "m": case "l": x = src[i + 1]; y = src[i + 2]; i += 3; break;
        case "q": src[i] = "c"; src[i + 1] += x; src[i + 2] += y; src[i + 3] += x; src[i + 4] += y; // falls through
        case "c": x = src[i + 3]; y = src[i + 4]; i += 5; break;
        default: i += 1;
      }
    }
    return src;
  }

  function D(kind, source, place) {
    this.kind = kind;
    this.x = 0; this.y = 0; this.scaleX = 1; this.scaleY = 1; this.rotation = 0; this.alpha = 1;
    this.children = [];
    this.tweens = {};
    this.base = {};
    this.font = "12px sans-serif";
    this.color = "#000000";
    if (kind === D.TEXT) {
      this.text = String(source === undefined ? "" : source);
    } else if (kind === D.BITMAP) {
      this.image = loadImage(source);
    } else if (kind === D.VECTOR) {
      this.src = absolute(source || []);
    }
    if (place) {
      if (place.x !== undefined) this.x = place.x;
      if (place.y !== undefined) this.y = place.y;
    }
  }
  D.CONTAINER = 0; D.TEXT = 1; D.BITMAP = 2; D.VECTOR = 3; D.BUTTON = 4;
  // The pages' short forms of a vector object and a container.
  D.v = function (source) { return new D(D.VECTOR, source); };
  D.c = function () { return new D(D.CONTAINER); };

  // Pictures by name, each loaded once; every stage draws again when one
  // comes in. A timeline starts once the pictures its page asked for are
  // in (or failed), so that no frame shows without them.
  var images = {};
  var stages = [];
  var loading = 0, waiting = [];
  function loadImage(name) {
    if (!images[name]) {
      var img = new Image();
      ++loading;
      var done = function () {
        img.onload = img.onerror = null;
        for (var i = 0; i < stages.length; i++) stages[i].update();
        if (--loading === 0) {
          var run = waiting;
          waiting = [];
          for (var j = 0; j < run.length; j++) run[j]();
        }
      };
      img.onload = done;
      img.onerror = done;
      img.src = name;
      images[name] = img;
    }
    return images[name];
  }
  function whenImagesIn(run) {
    if (loading === 0) run();
    else waiting.push(run);
  }

  D.prototype.addChild = function (child) { this.children.push(child); return child; };
  D.prototype.setOptions = function (o) {
    if (o.font !== undefined) this.font = o.font;
    if (o.color !== undefined) this.color = o.color;
    return this;
  };
  // The value a property takes before its first tween.
  D.prototype.setFrameProp = function (frame, prop, value) {
    this.setProp(prop, value, 0);
    this.base[prop] = value;
    return this;
  };
  // Several of them at once: {x: 10, y: 20}.
  D.prototype.S = function (values) {
    for (var prop in values) this.setFrameProp(0, prop, values[prop]);
    return this;
  };
  D.prototype.setBounds = function (left, top, width, height) {
    this.bounds = { x: left, y: top, w: width, h: height };
    return this;
  };
  // Without `to` a tween holds `from`.
  D.prototype.t = function (first, last, prop, from, to, ease, options) {
    if (arguments.length === 4) to = from;
    // What the property shows before its first tween: its declared value.
    if (!(prop in this.base)) this.base[prop] = this.getProp(prop);
    (this.tweens[prop] = this.tweens[prop] || []).push({
      a: first, b: last, from: from, to: to, ease: typeof ease === "function" ? ease : null, options: options | 0
    });
    return this;
  };
  D.prototype.t2 = function (first, last, p1, from1, to1, p2, from2, to2, ease, options) {
    this.t(first, last, p1, from1, to1, ease, options);
    return this.t(first, last, p2, from2, to2, ease, options);
  };
  // A frame list: a, -b stands for every frame from a to b.
  function frameList(list) {
    var out = [];
    for (var i = 0; i < list.length; i++)
      if (list[i] >= 0) out.push(list[i]);
      else for (var f = out[out.length - 1] + 1; f <= -list[i]; f++) out.push(f);
    return out;
  }
  // Straight tweens through a value at each key frame: one call for what
  // would be a tween from each key frame to the next.
  D.prototype.k = function (frames, prop, values, options) {
    frames = frameList(frames);
    for (var i = 0; i + 1 < frames.length; i++)
      this.t(frames[i], frames[i + 1], prop, values[i], values[i + 1], null, options);
    return this;
  };
  // A list of the path's numbers where -n stands for every number of the
  // path after the one before it, through src[n].
  D.prototype.numbers = function (list) {
    var out = [];
    for (var j = 0; j < list.length; j++) {
      var n = list[j];
      if (typeof n === "number" && n < 0) {
        for (var i = out[out.length - 1] + 1; i <= -n; i++)
          if (typeof this.src[i] === "number") out.push(i);
      } else {
        out.push(n);
      }
    }
    return out;
  };
  // Straight tweens of many values through the same frames at once, as a
  // `k` of each: `props` names them (a number n is the path's number
  // src[n]) and `values` holds every value at the first frame, then every
  // value at the next, and so on.
  D.prototype.K = function (frames, props, values) {
    frames = frameList(frames);
    props = this.numbers(props);
    var n = props.length;
    for (var j = 0; j < n; j++) {
      var prop = typeof props[j] === "number" ? "src[" + props[j] + "]" : props[j];
      for (var i = 0; i + 1 < frames.length; i++)
        this.t(frames[i], frames[i + 1], prop, values[i * n + j], values[(i + 1) * n + j]);
    }
    return this;
  };
  // The same for numbers of the path, given as changes: at the first frame
  // from the number as declared, at each next from the frame before. With
  // a row fewer than the frames, the first frame has them as declared; one
  // frame alone is a hold there.
  D.prototype.P = function (frames, numbers, changes) {
    frames = frameList(frames);
    numbers = this.numbers(numbers);
    var n = numbers.length, values = [];
    for (var j = 0; j < n; j++) values.push(this.src[numbers[j]]);
    for (var i = 0; i < changes.length; i++) {
      values.push(values[i] + changes[i]);
    }
    if (frames.length === 1) {
      var row = values.slice(n);
      return this.K([frames[0], frames[0]], numbers, row.concat(row));
    }
    return this.K(frames, numbers, changes.length < n * frames.length ? values : values.slice(n));
  };
  // `P` with each row's changes after its first two given from the change
  // two before them.
  // A last row cut short ends in steps of zero.
  D.prototype.R = function (frames, numbers, changes) {
    var n = this.numbers(numbers).length;
    while (changes.length % n) changes.push(0);
    for (var i = 0; i < changes.length; i++)
      if (i % n > 1) changes[i] += changes[i - 2];
    return this.P(frames, numbers, changes);
  };
  // Numbers of the path that morph through the frames from the path as
  // declared: at each frame the number and its change times the frame's
  // progress, 0 at the first frame and 1 at the last.
  D.prototype.M = function (frames, numbers, changes, progress) {
    frames = frameList(frames);
    numbers = this.numbers(numbers);
    var n = numbers.length, values = [];
    for (var i = 0; i < frames.length; i++) {
      var p = i === 0 ? 0 : i === frames.length - 1 ? 1 : progress[i - 1];
      for (var j = 0; j < n; j++) values.push(this.src[numbers[j]] + changes[j] * p);
    }
    return this.K(frames, numbers, values);
  };
  // A button's actions, run in the order they were given on a press.
  D.prototype.act = function (run) {
    (this.acts = this.acts || []).push(run);
    return this;
  };
  D.prototype.sound = function (o) {
    if (o && o.mouse === "down") this.downSound = o.id;
    return this;
  };
  // A property by name, or an element of an array property ("src[4]").
  // A turn with an even scale is two terms of the matrix: `ms` is both ma
  // and md, `mr` is mb and, negated, mc.
  D.prototype.setProp = function (prop, value, options) {
    var colour = (options & 1) !== 0 || prop === "color";
    if (colour && typeof value === "number") value = hexColour(value);
    if (prop === "ms") { this.ma = this.md = value; return; }
    if (prop === "mr") { this.mb = value; this.mc = value === undefined ? value : -value; return; }
    var m = ELEMENT.exec(prop);
    if (m && this[m[1]]) this[m[1]][+m[2]] = value;
    else this[prop] = value;
  };
  D.prototype.getProp = function (prop) {
    if (prop === "ms") return this.ma;
    if (prop === "mr") return this.mb;
    var m = ELEMENT.exec(prop);
    return m && this[m[1]] ? this[m[1]][+m[2]] : this[prop];
  };
  // Sets every tweened property to its value at `frame`: inside a tween
  // its eased value, after one its end, before the first the start.
  D.prototype.seek = function (frame) {
    for (var prop in this.tweens) {
      var list = this.tweens[prop], on = null;
      for (var i = 0; i < list.length; i++)
        if (list[i].a <= frame && (!on || list[i].a >= on.a)) on = list[i];
      var value;
      if (!on) {
        this.setProp(prop, this.base[prop], 0);
        continue;
      } else if (frame >= on.b || on.from === on.to) {
        // A hold needs no blend: so an object (a mask) can be held too.
        value = on.to;
      } else if (typeof on.from !== "number") {
        // What is not a number (a colour's text, a gradient's bands, a
        // mask) steps: it holds until the tween's last frame.
        value = on.from;
      } else {
        var k = (frame - on.a) / (on.b - on.a);
        if (on.ease) k = on.ease(k);
        value = (on.options & 1) ? mixColour(on.from, on.to, k) : on.from + (on.to - on.from) * k;
      }
      this.setProp(prop, value, on.options);
    }
    if (this.mask) this.mask.seek(frame);
    for (var c = 0; c < this.children.length; c++) this.children[c].seek(frame);
  };
  // The object's own place, turn, matrix and scale on the context; a term
  // of the matrix never given stands at rest.
  function term(v, rest) { return v === undefined ? rest : v; }
  D.prototype.transform = function (ctx) {
    ctx.translate(this.x, this.y);
    if (this.rotation) ctx.rotate(this.rotation * Math.PI / 180);
    if (this.ma !== undefined || this.mb !== undefined || this.mc !== undefined || this.md !== undefined)
      ctx.transform(term(this.ma, 1), term(this.mb, 0), term(this.mc, 0), term(this.md, 1), 0, 0);
    if (this.scaleX !== 1 || this.scaleY !== 1) ctx.scale(this.scaleX, this.scaleY);
  };
  // Clips the context to this vector object's outline, where it stands.
  D.prototype.clip = function (ctx) {
    var kept = ctx.getTransform();
    this.transform(ctx);
    ctx.beginPath();
    tracePath(ctx, this.src || []);
    ctx.setTransform(kept);
    // The player fills a mask by the non-zero rule: an outline that winds
    // twice round a region (a tween whose points match off by some) clips
    // to all of it.
    ctx.clip("nonzero");
  };

  D.prototype.draw = function (ctx, stage) {
    // A fade effect's own factor (`fade`) times the object's alpha.
    var alpha = Math.min(1, this.alpha) * (this.fade === undefined ? 1 : this.fade);
    if (!(alpha > 0)) return;
    ctx.save();
    if (this.mask) this.mask.clip(ctx);
    this.transform(ctx);
    ctx.globalAlpha *= alpha;
    if (this.kind === D.VECTOR) {
      drawVector(ctx, this.src);
    } else if (this.kind === D.TEXT) {
      ctx.font = this.font;
      ctx.fillStyle = this.color;
      ctx.textBaseline = "alphabetic";
      ctx.fillText(this.text, 0, 0);
    } else if (this.kind === D.BITMAP) {
      if (this.image.complete && this.image.naturalWidth) ctx.drawImage(this.image, 0, 0);
    } else if (this.kind === D.BUTTON) {
      var state = this.up;
      if (stage.pressed === this && this.down) state = this.down;
      else if (stage.hover === this && this.over) state = this.over;
      if (state) state.draw(ctx, stage);
      // Where the button answers the mouse, in canvas pixels.
      this.hit = ctx.getTransform ? ctx.getTransform() : null;
      stage.buttons.push(this);
    }
    for (var i = 0; i < this.children.length; i++) this.children[i].draw(ctx, stage);
    ctx.restore();
  };
  D.prototype.contains = function (px, py) {
    if (!this.hit || !this.bounds) return false;
    var p = this.hit.inverse().transformPoint(new DOMPoint(px, py));
    var b = this.bounds;
    return p.x >= b.x && p.y >= b.y && p.x <= b.x + b.w && p.y <= b.y + b.h;
  };

  // A gradient in its square [-1, 1]: along x, or out from the centre.
  function gradientStyle(ctx, colours, ratios, linear) {
    var g = linear ? ctx.createLinearGradient(-1, 0, 1, 0) : ctx.createRadialGradient(0, 0, 0, 0, 0, 1);
    for (var i = 0; i < colours.length; i++) g.addColorStop(Math.min(1, Math.max(0, +ratios[i] || 0)), colours[i]);
    return g;
  }

  // Only the outline of a vector array, for a clip.
  function tracePath(ctx, src) {
    for (var i = 0; i < src.length;) {
      switch (src[i]) {
        case "s": i += 3; break;
        case "f": i += 2; break;
        case "g": i += 5; break;
        case "b": i += 3; break;
        case "m": ctx.moveTo(src[i + 1], src[i + 2]); i += 3; break;
        case "l": ctx.lineTo(src[i + 1], src[i + 2]); i += 3; break;
        case "c": ctx.quadraticCurveTo(src[i + 1], src[i + 2], src[i + 3], src[i + 4]); i += 5; break;
        default: i += 1;
      }
    }
  }

  // The opacity of a fill colour written 'rgba(r,g,b,a)'; 1 for any other.
  function fillAlpha(fill) {
    var m = /^rgba\([^,]*,[^,]*,[^,]*,\s*([0-9.]+)\)$/.exec(fill || "");
    return m ? +m[1] : 1;
  }

  // A vector array: $s colour thickness, $f colour, an optional $g colours
  // ratios linear a b c d x y (a gradient fill and where its square lies,
  // six numbers that tween as the path's do) or $b picture [a, b, c, d, x, y] (a picture fill, repeated, and
  // where it lies), then $m x y, $l x y and $c cx cy x y items; $d fills
  // (even-odd) and strokes what was traced.
  function drawVector(ctx, src) {
    var stroke = null, width = 0, fill = null, open = false, gradient = null, picture = null;
    ctx.beginPath();
    for (var i = 0; i < src.length;) {
      switch (src[i]) {
        case "s": stroke = src[i + 1]; width = +src[i + 2] || 0; i += 3; break;
        case "f": fill = src[i + 1]; i += 2; break;
        case "g":
          gradient = { colours: src[i + 1], ratios: src[i + 2], linear: !!src[i + 3], at: src.slice(i + 4, i + 10) };
          i += 10; break;
        case "b": picture = { image: loadImage(src[i + 1]), at: src[i + 2] }; i += 3; break;
        case "m": ctx.moveTo(src[i + 1], src[i + 2]); open = true; i += 3; break;
        case "l": ctx.lineTo(src[i + 1], src[i + 2]); i += 3; break;
        case "c": ctx.quadraticCurveTo(src[i + 1], src[i + 2], src[i + 3], src[i + 4]); i += 5; break;
        case "d":
          if (open) {
            if (picture) {
              if (picture.image.complete && picture.image.naturalWidth) {
                var p = picture.at;
                ctx.save();
                ctx.transform(p[0], p[1], p[2], p[3], p[4], p[5]);
                ctx.globalAlpha *= fillAlpha(fill);
                ctx.fillStyle = ctx.createPattern(picture.image, "repeat");
                ctx.fill("evenodd");
                ctx.restore();
              }
            } else if (gradient) {
              var t = gradient.at;
              ctx.save();
              ctx.transform(t[0], t[1], t[2], t[3], t[4], t[5]);
              ctx.fillStyle = gradientStyle(ctx, gradient.colours, gradient.ratios, gradient.linear);
              ctx.fill("evenodd");
              ctx.restore();
            } else if (fill) { ctx.fillStyle = fill; ctx.fill("evenodd"); }
            if (stroke && width > 0) {
              ctx.lineWidth = width; ctx.lineJoin = "round"; ctx.lineCap = "round";
              ctx.strokeStyle = stroke; ctx.stroke();
            }
          }
          ctx.beginPath(); open = false; i += 1; break;
        default: i += 1;
      }
    }
  }

  function play(id) {
    var el = id && document.getElementById(id);
    if (!el || !el.play) return;
    try { el.currentTime = 0; } catch (e) { /* not seekable yet */ }
    var p = el.play();
    if (p && p.catch) p.catch(function () {});
  }

  // The root timeline of a canvas.
  function Timeline(canvas) {
    this.canvas = canvas;
    this.totalFrames = 1;
    this.currentFrame = 0;
    this.playing = true;
    this.loop = canvas.getAttribute("loop") === "true";
    this.entries = [];
    this.actions = {};
    var self = this;
    this.stage = { update: function () { self.render(); } };
  }
  // The object, then the frames it shows on as first/last pairs; without
  // frames it shows on every frame.
  Timeline.prototype.addChild = function (child) {
    var ranges = Array.prototype.slice.call(arguments, 1);
    this.entries.push({ child: child, ranges: ranges });
    return child;
  };
  Timeline.prototype.at = function (frame, run) {
    (this.actions[frame] = this.actions[frame] || []).push(run);
  };
  // At `frame`: go to `target` (-1: stay) and stop (1) or play (0).
  Timeline.prototype.gf2 = function (frame, target, stop) {
    var self = this;
    this.at(frame, function () { return self.gf(target, stop, true); });
  };
  Timeline.prototype.gf = function (target, stop, fromFrame) {
    this.playing = !stop;
    if (target >= 0 && target !== this.currentFrame) {
      this.currentFrame = Math.min(target, this.totalFrames - 1);
      if (!fromFrame) this.render();
      return true;
    }
    if (!fromFrame) this.render();
    return false;
  };
  Timeline.prototype.sound = function (o) {
    this.at(o.at | 0, function () { play(o.id); });
  };
  Timeline.prototype.action = function (o) {
    var self = this;
    this.at(o.at | 0, function () {
      if (o.sound) play(o.sound);
      if (o.url) window.open(o.url, o.window || "_self");
      if (o.js && typeof window[o.js] === "function") window[o.js]();
      if (o.gotoframe !== undefined) return self.gf(o.gotoframe, !!o.stop, true);
      if (o.stop) self.playing = false;
      if (o.play) self.playing = true;
      return false;
    });
  };
  Timeline.prototype.enter = function (frame) {
    this.currentFrame = frame;
    var list = this.actions[frame];
    for (var i = 0; list && i < list.length; i++)
      if (list[i]()) break;
  };
  // One tick: the next frame while the timeline plays.
  Timeline.prototype.advance = function () {
    if (!this.playing) return;
    var next = this.currentFrame + 1;
    if (next >= this.totalFrames) {
      if (!this.loop) { this.playing = false; return; }
      next = 0;
    }
    this.enter(next);
    this.render();
  };
  Timeline.prototype.gotoAndStop = function (frame) {
    this.playing = false;
    this.currentFrame = Math.max(0, Math.min(frame | 0, this.totalFrames - 1));
    this.render();
  };
  Timeline.prototype.gotoAndPlay = function (frame) {
    this.gotoAndStop(frame);
    this.playing = true;
  };
  Timeline.prototype.shows = function (ranges, frame) {
    if (!ranges.length) return true;
    for (var i = 0; i < ranges.length; i += 2) {
      var last = i + 1 < ranges.length ? ranges[i + 1] : Infinity;
      if (frame >= ranges[i] && frame <= last) return true;
    }
    return false;
  };
  Timeline.prototype.render = function () {
    var canvas = this.canvas, ctx = canvas.getContext("2d");
    var ratio = this.ratio || 1;
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = canvas.getAttribute("bgcolor") || "#ffffff";
    ctx.fillRect(0, 0, this.width, this.height);
    this.buttons = [];
    var frame = this.currentFrame;
    for (var i = 0; i < this.entries.length; i++) {
      var e = this.entries[i];
      if (!this.shows(e.ranges, frame)) continue;
      e.child.seek(frame);
      e.child.draw(ctx, this);
    }
  };
  Timeline.prototype.buttonAt = function (event) {
    var box = this.canvas.getBoundingClientRect();
    var ratio = this.ratio || 1;
    var px = (event.clientX - box.left) * (this.canvas.width / box.width);
    var py = (event.clientY - box.top) * (this.canvas.height / box.height);
    for (var i = this.buttons.length - 1; i >= 0; i--)
      if (this.buttons[i].contains(px, py)) return this.buttons[i];
    return ratio ? null : null;
  };

  var roots = [];
  var Core = {
    paused: false,
    // The root timeline of the page's first canvas.
    root: function () { return roots[0] || null; },
    start: function (canvas) {
      var name = canvas.getAttribute("init");
      if (!name || typeof window[name] !== "function" || canvas.__root) return null;
      var root = new Timeline(canvas);
      canvas.__root = root;
      // Sharp on high-density screens: the pixels grow, the size does not.
      var ratio = window.devicePixelRatio || 1;
      root.width = canvas.width; root.height = canvas.height; root.ratio = ratio;
      if (ratio !== 1) {
        canvas.style.width = root.width + "px";
        canvas.style.height = root.height + "px";
        canvas.width = Math.round(root.width * ratio);
        canvas.height = Math.round(root.height * ratio);
      }
      window[name].call({ root: root });
      root.totalFrames = Math.max(1, root.totalFrames | 0);
      whenImagesIn(function () { begin(canvas, root); });
      return root;
    }
  };
  // The timeline's input and clock, once its pictures are in.
  function begin(canvas, root) {
    roots.push(root);
    stages.push(root.stage);
    canvas.addEventListener("mousemove", function (e) {
      var b = root.buttonAt(e);
      canvas.style.cursor = b ? "pointer" : "";
      if (b !== root.hover) { root.hover = b; root.render(); }
    });
    canvas.addEventListener("mouseleave", function () { root.hover = null; root.pressed = null; root.render(); });
    canvas.addEventListener("mousedown", function (e) {
      var b = root.buttonAt(e);
      root.pressed = b;
      if (b) {
        if (b.downSound) play(b.downSound);
        for (var i = 0; b.acts && i < b.acts.length; i++) b.acts[i].call(b);
        if (typeof b.action === "function") b.action();
      }
      root.render();
    });
    canvas.addEventListener("mouseup", function () { root.pressed = null; root.render(); });
    root.enter(0);
    root.render();
    var fps = +canvas.getAttribute("fps") || 12, step = 1000 / fps, due = 0;
    function tick(now) {
      if (!due) due = now;
      // Frames keep their rate when a tick comes late; a long stall
      // does not make the movie race to catch up.
      if (now - due > 250) due = now;
      while (now >= due) {
        due += step;
        if (!Core.paused && root.playing) root.advance();
      }
      window.requestAnimationFrame(tick);
    }
    window.requestAnimationFrame(tick);
  }
  function startAll() {
    var list = document.querySelectorAll("canvas[init]");
    for (var i = 0; i < list.length; i++) Core.start(list[i]);
  }
  if (document.readyState === "complete") startAll();
  else window.addEventListener("load", startAll, false);

  window.D = D;
  window.Core = Core;
})(window);
