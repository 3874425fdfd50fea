package zq.components {
import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.DisplayObject;
import flash.display.Loader;
import flash.display.Shape;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.MouseEvent;
import flash.events.NetStatusEvent;
import flash.media.Sound;
import flash.media.SoundChannel;
import flash.media.SoundTransform;
import flash.media.Video;
import flash.net.NetConnection;
import flash.net.NetStream;
import flash.net.URLRequest;
import flash.net.navigateToURL;
import flash.text.TextField;
import flash.text.TextFormat;
import flash.utils.getDefinitionByName;
import flash.utils.getTimer;
import zq.core.UIComponent;

// Plays a playlist one item after the other: a still for its seconds, a
// sound or a video to its end, a still with a sound for the still's
// seconds or, without its "still" timing, to the sound's end. The item's
// overlays come and go over it as their time frame says. Below the screen
// a bar with play/pause, next and the item's label. Each new item sends a
// change event; the playlist is XML:
//   <playlist start='0' pause='init' repeat='true' shuffle='false'>
//     <item label='...' timing='still'><still src='a.png' itime='7'/></item>
//     <item label='...'><audio src='b.mp3'/></item> ...
// Colours: control base, control 1, 2 and 3, component and screen backgrounds.
public class MediaPlayer extends UIComponent {
    public var videoBufferTime:Number;
    public var defaultTextFormat:TextFormat;
    // The item playing and its label; -1 and null before the first.
    public var selectedIndex:int;
    public var selectedLabel:String;
    public var paused:Boolean;
    private var items:Array;
    private var order:Array;
    private var place:int;
    private var firstItem:int;
    private var repeat:Boolean;
    private var shuffle:Boolean;
    private var startPaused:Boolean;
    private var waiting:Boolean;
    private var ended:Boolean;
    private var screen:Sprite;
    private var screenMask:Shape;
    private var overlayLayer:Sprite;
    private var bar:Sprite;
    private var playButton:Sprite;
    private var nextButton:Sprite;
    private var caption:TextField;
    private var picture:Loader;
    private var sound:Sound;
    private var channel:SoundChannel;
    private var soundAt:Number;
    private var connection:NetConnection;
    private var stream:NetStream;
    private var video:Video;
    private var itemStart:int;
    private var lastTick:int;
    // How long the item lasts in milliseconds; -1 while its media decide.
    private var holdFor:Number;
    private var overlays:Array;
    private static const BAR:Number = 24;

    public function MediaPlayer() {
        super();
    }

    override protected function createChildren():void {
        videoBufferTime = 3;
        defaultTextFormat = new TextFormat("Arial", 12, 0);
        selectedIndex = -1;
        selectedLabel = null;
        paused = false;
        items = [];
        order = [];
        place = -1;
        firstItem = 0;
        repeat = false;
        shuffle = false;
        startPaused = false;
        waiting = false;
        ended = false;
        overlays = [];
        holdFor = -1;
        boxWidth = 320;
        boxHeight = 240;
        screen = new Sprite();
        addChild(screen);
        screenMask = new Shape();
        addChild(screenMask);
        screen.mask = screenMask;
        screen.addEventListener(MouseEvent.CLICK, onScreenClick);
        // Clicks go through the overlays to the screen, which finds the link.
        overlayLayer = new Sprite();
        overlayLayer.mouseEnabled = false;
        overlayLayer.mouseChildren = false;
        addChild(overlayLayer);
        bar = new Sprite();
        addChild(bar);
        playButton = new Sprite();
        playButton.buttonMode = true;
        playButton.addEventListener(MouseEvent.CLICK, onPlayClick);
        bar.addChild(playButton);
        nextButton = new Sprite();
        nextButton.buttonMode = true;
        nextButton.addEventListener(MouseEvent.CLICK, onNextClick);
        bar.addChild(nextButton);
        caption = new TextField();
        caption.selectable = false;
        caption.mouseEnabled = false;
        bar.addChild(caption);
        addEventListener(Event.ENTER_FRAME, onFrame);
    }

    private function screenHeight():Number {
        return Math.max(1, boxHeight - BAR);
    }

    // The list to play; it starts on the next frame, once the movie's
    // scripts could listen.
    public function setXMLPlaylist(list:XML):void {
        stopMedia();
        items = [];
        repeat = String(list.attribute("repeat")) == "true";
        shuffle = String(list.attribute("shuffle")) == "true";
        startPaused = String(list.attribute("pause")) == "init";
        firstItem = int(list.attribute("start"));
        var nodes:XMLList = list.children();
        for (var i:int = 0; i < nodes.length(); i++)
            if (String(nodes[i].localName()) == "item")
                items.push(readItem(nodes[i]));
        makeOrder();
        place = -1;
        ended = false;
        waiting = items.length > 0;
        draw();
    }

    private function readItem(node:XML):Object {
        var item:Object = {label: String(node.attribute("label")), still: null, asset: null, audio: null,
            video: null, scalemode: -1, itime: 7, bgcolor: -1, ttime: 0, timing: String(node.attribute("timing")),
            link: String(node.attribute("link")), linktarget: String(node.attribute("linktarget")), overlays: null,
            transition: -1, timeframe: null};
        var parts:XMLList = node.children();
        for (var i:int = 0; i < parts.length(); i++) {
            var part:XML = parts[i];
            var name:String = String(part.localName());
            var scale:String = String(part.attribute("scalemode"));
            if (scale != "")
                item.scalemode = int(scale);
            if (name == "still") {
                item.still = String(part.attribute("src"));
                item.asset = String(part.attribute("asset"));
                if (String(part.attribute("itime")) != "")
                    item.itime = Number(part.attribute("itime"));
                if (String(part.attribute("bgcolor")) != "")
                    item.bgcolor = int(part.attribute("bgcolor"));
                if (String(part.attribute("ttime")) != "")
                    item.ttime = Number(part.attribute("ttime"));
            } else if (name == "audio") {
                item.audio = String(part.attribute("src"));
            } else if (name == "video") {
                item.video = String(part.attribute("src"));
            } else if (name == "overlays") {
                if (String(part.attribute("transition")) != "")
                    item.transition = int(part.attribute("transition"));
                if (String(part.attribute("timeframe")) != "")
                    item.timeframe = String(part.attribute("timeframe")).split(",");
                item.overlays = [];
                var boxes:XMLList = part.children();
                for (var b:int = 0; b < boxes.length(); b++) {
                    var o:XML = boxes[b];
                    item.overlays.push({x: Number(o.attribute("x")), y: Number(o.attribute("y")),
                        width: Number(o.attribute("width")), height: Number(o.attribute("height")),
                        text: String(o.attribute("text")), link: String(o.attribute("link")),
                        cradius: Number(o.attribute("cradius")), line: int(o.attribute("line")),
                        fill: int(o.attribute("fill"))});
                }
            }
        }
        return item;
    }

    private function makeOrder():void {
        order = [];
        for (var i:int = 0; i < items.length; i++)
            order.push(i);
        if (!shuffle)
            return;
        for (var j:int = order.length - 1; j > 0; j--) {
            var k:int = Math.floor(Math.random() * (j + 1));
            var t:int = order[j];
            order[j] = order[k];
            order[k] = t;
        }
    }

    // ---- playing
    private function onFrame(e:Event):void {
        var now:int = getTimer();
        if (waiting) {
            waiting = false;
            var start:int = 0;
            for (var i:int = 0; i < order.length; i++)
                if (order[i] == firstItem)
                    start = i;
            playAt(start);
            if (startPaused)
                setPaused(true);
            lastTick = now;
            return;
        }
        if (paused)
            itemStart += now - lastTick;
        lastTick = now;
        if (selectedIndex < 0 || paused || ended)
            return;
        var t:Number = now - itemStart;
        showOverlays(t / 1000);
        var item:Object = items[selectedIndex];
        if (item.ttime > 0 && picture != null)
            screen.alpha = Math.min(1, t / (item.ttime * 1000));
        if (holdFor >= 0 && t >= holdFor)
            advance(false);
    }

    private function playAt(index:int):void {
        stopMedia();
        place = index;
        selectedIndex = order[index];
        var item:Object = items[selectedIndex];
        selectedLabel = item.label;
        caption.text = item.label;
        caption.setTextFormat(defaultTextFormat);
        itemStart = getTimer();
        lastTick = itemStart;
        screen.alpha = item.ttime > 0 ? 0 : 1;
        drawScreen(item.bgcolor >= 0 ? uint(item.bgcolor) : colorAt(5, 0x000000));
        var hasStill:Boolean = item.still != null || (item.asset != null && item.asset != "");
        if (hasStill)
            showStill(item);
        if (item.audio != null)
            startSound(item.audio);
        if (item.video != null)
            startVideo(item.video);
        holdFor = -1;
        if (hasStill && (item.audio == null || item.timing == "still"))
            holdFor = item.itime * 1000;
        if (!hasStill && item.audio == null && item.video == null)
            holdFor = 0;
        makeOverlays(item);
        drawBar();
        dispatchEvent(new Event(Event.CHANGE));
    }

    // The next item; at the end the first again when the list repeats or
    // the user asked, else the player stops on the last.
    private function advance(asked:Boolean):void {
        if (order.length == 0)
            return;
        var next:int = place + 1;
        if (next >= order.length) {
            if (!repeat && !asked) {
                stopMedia();
                ended = true;
                drawBar();
                return;
            }
            makeOrder();
            next = 0;
        }
        ended = false;
        playAt(next);
    }

    private function showStill(item:Object):void {
        if (item.asset != null && item.asset != "") {
            try {
                var symbol:Class = getDefinitionByName(item.asset) as Class;
                var made:Object = new symbol(0, 0);
                var shown:DisplayObject = made is BitmapData ? new Bitmap(BitmapData(made)) : made as DisplayObject;
                if (shown != null) {
                    screen.addChild(shown);
                    fit(shown, item.scalemode);
                }
            } catch (error:Error) {
            }
            return;
        }
        picture = new Loader();
        picture.contentLoaderInfo.addEventListener(Event.COMPLETE, onPictureLoaded);
        picture.contentLoaderInfo.addEventListener(IOErrorEvent.IO_ERROR, onMediaFailed);
        screen.addChild(picture);
        picture.load(new URLRequest(item.still));
    }

    private function onPictureLoaded(e:Event):void {
        if (picture != null && selectedIndex >= 0)
            fit(picture, items[selectedIndex].scalemode);
    }

    // 0 scaled to fit, 1 scaled to fill and cropped, 2 (and the default)
    // as it is, centred and cropped.
    private function fit(shown:DisplayObject, mode:int):void {
        var w:Number = shown.width;
        var h:Number = shown.height;
        if (w <= 0 || h <= 0)
            return;
        var k:Number = 1;
        if (mode == 0)
            k = Math.min(boxWidth / w, screenHeight() / h);
        else if (mode == 1)
            k = Math.max(boxWidth / w, screenHeight() / h);
        shown.scaleX = shown.scaleY = k;
        shown.x = (boxWidth - w * k) / 2;
        shown.y = (screenHeight() - h * k) / 2;
    }

    private function volumeTransform():SoundTransform {
        var level:Number = 1;
        if (soundTransform != null)
            level = soundTransform.volume;
        return new SoundTransform(level);
    }

    private function startSound(src:String):void {
        sound = new Sound();
        sound.addEventListener(IOErrorEvent.IO_ERROR, onMediaFailed);
        sound.load(new URLRequest(src));
        soundAt = 0;
        playSound();
    }

    private function playSound():void {
        if (sound == null)
            return;
        channel = sound.play(soundAt, 0, volumeTransform());
        if (channel != null)
            channel.addEventListener(Event.SOUND_COMPLETE, onSoundComplete);
    }

    private function onSoundComplete(e:Event):void {
        channel = null;
        if (holdFor < 0)
            advance(false);
    }

    private function startVideo(src:String):void {
        connection = new NetConnection();
        connection.connect(null);
        stream = new NetStream(connection);
        stream.bufferTime = videoBufferTime;
        stream.client = {onMetaData: onVideoInfo};
        stream.addEventListener(NetStatusEvent.NET_STATUS, onVideoStatus);
        stream.soundTransform = volumeTransform();
        video = new Video(boxWidth, screenHeight());
        video.attachNetStream(stream);
        screen.addChild(video);
        stream.play(src);
    }

    private function onVideoInfo(info:Object):void {
        if (video == null || info == null || !(info.width > 0) || !(info.height > 0))
            return;
        video.width = info.width;
        video.height = info.height;
        fit(video, items[selectedIndex].scalemode < 0 ? 0 : items[selectedIndex].scalemode);
    }

    private function onVideoStatus(e:NetStatusEvent):void {
        var code:String = String(e.info.code);
        if (code == "NetStream.Play.Stop" && holdFor < 0)
            advance(false);
        else if (code == "NetStream.Play.StreamNotFound")
            onMediaFailed(null);
    }

    // A file that cannot be had ends its item after a moment.
    private function onMediaFailed(e:Event):void {
        if (holdFor < 0)
            holdFor = Math.max(1000, getTimer() - itemStart);
    }

    private function stopMedia():void {
        if (channel != null) {
            channel.removeEventListener(Event.SOUND_COMPLETE, onSoundComplete);
            channel.stop();
        }
        channel = null;
        if (sound != null) {
            try {
                sound.close();
            } catch (error:Error) {
            }
        }
        sound = null;
        if (stream != null)
            stream.close();
        stream = null;
        connection = null;
        if (video != null)
            video.clear();
        video = null;
        if (picture != null) {
            try {
                picture.close();
            } catch (error:Error) {
            }
            picture.unload();
        }
        picture = null;
        while (screen.numChildren > 0)
            screen.removeChildAt(0);
        while (overlayLayer.numChildren > 0)
            overlayLayer.removeChildAt(0);
        overlays = [];
    }

    private function setPaused(on:Boolean):void {
        if (on == paused)
            return;
        paused = on;
        if (sound != null) {
            if (on && channel != null) {
                soundAt = channel.position;
                channel.removeEventListener(Event.SOUND_COMPLETE, onSoundComplete);
                channel.stop();
                channel = null;
            } else if (!on) {
                playSound();
            }
        }
        if (stream != null) {
            if (on)
                stream.pause();
            else
                stream.resume();
        }
        drawBar();
    }

    // ---- overlays
    private function makeOverlays(item:Object):void {
        if (item.overlays == null)
            return;
        for (var i:int = 0; i < item.overlays.length; i++) {
            var o:Object = item.overlays[i];
            var box:Sprite = new Sprite();
            box.graphics.lineStyle(1, uint(o.line));
            box.graphics.beginFill(uint(o.fill));
            box.graphics.drawRoundRect(0, 0, Math.max(1, o.width), Math.max(1, o.height), o.cradius * 2, o.cradius * 2);
            box.graphics.endFill();
            if (o.text != "") {
                var label:TextField = new TextField();
                label.selectable = false;
                label.mouseEnabled = false;
                label.multiline = true;
                label.wordWrap = true;
                label.defaultTextFormat = defaultTextFormat;
                label.x = 2;
                label.width = Math.max(1, o.width - 4);
                label.height = Math.max(1, o.height);
                label.text = o.text;
                box.addChild(label);
            }
            box.x = o.x;
            box.y = o.y;
            box.visible = false;
            overlayLayer.addChild(box);
            overlays.push({box: box, x: o.x, y: o.y, link: o.link});
        }
    }

    // Fade or slide in (0 fade, 1 to 4 from the top, right, bottom, left)
    // over the time frame's second value, stay, and go out before its end.
    private function showOverlays(t:Number):void {
        if (overlays.length == 0 || selectedIndex < 0)
            return;
        var item:Object = items[selectedIndex];
        var p:Number = 1;
        if (item.timeframe != null && item.timeframe.length >= 4) {
            var begin:Number = Number(item.timeframe[0]);
            var fadeIn:Number = Number(item.timeframe[1]);
            var stay:Number = Number(item.timeframe[2]);
            var end:Number = Number(item.timeframe[3]);
            var fadeOut:Number = Math.max(0, end - begin - fadeIn - stay);
            if (t < begin || t > end)
                p = 0;
            else if (t < begin + fadeIn && fadeIn > 0)
                p = (t - begin) / fadeIn;
            else if (t > end - fadeOut && fadeOut > 0)
                p = (end - t) / fadeOut;
        }
        for (var i:int = 0; i < overlays.length; i++) {
            var o:Object = overlays[i];
            var box:Sprite = o.box;
            box.visible = p > 0;
            box.alpha = item.transition == 0 ? p : 1;
            box.x = o.x;
            box.y = o.y;
            if (item.transition == 1)
                box.y = o.y - (o.y + box.height) * (1 - p);
            else if (item.transition == 2)
                box.x = o.x + (boxWidth - o.x) * (1 - p);
            else if (item.transition == 3)
                box.y = o.y + (screenHeight() - o.y) * (1 - p);
            else if (item.transition == 4)
                box.x = o.x - (o.x + box.width) * (1 - p);
        }
    }

    private function onScreenClick(e:MouseEvent):void {
        if (selectedIndex < 0)
            return;
        var item:Object = items[selectedIndex];
        var link:String = item.link;
        for (var i:int = 0; i < overlays.length; i++)
            if (overlays[i].link != "" && overlays[i].box.visible && overlays[i].box.hitTestPoint(e.stageX, e.stageY))
                link = overlays[i].link;
        if (link != null && link != "")
            navigateToURL(new URLRequest(link), item.linktarget != "" ? item.linktarget : "_blank");
    }

    // ---- the controls
    private function onPlayClick(e:MouseEvent):void {
        if (ended) {
            ended = false;
            playAt(0);
            return;
        }
        setPaused(!paused);
    }

    private function onNextClick(e:MouseEvent):void {
        if (paused)
            setPaused(false);
        advance(true);
    }

    private function drawScreen(fill:uint):void {
        screen.graphics.clear();
        screen.graphics.beginFill(fill);
        screen.graphics.drawRect(0, 0, boxWidth, screenHeight());
        screen.graphics.endFill();
    }

    override protected function draw():void {
        if (bar == null)
            return;
        graphics.clear();
        box(graphics, 0, 0, boxWidth, boxHeight, colorAt(4, 0xD7DFE9), colorAt(3, 0xD7DFE9));
        screenMask.graphics.clear();
        screenMask.graphics.beginFill(0);
        screenMask.graphics.drawRect(0, 0, boxWidth, screenHeight());
        screenMask.graphics.endFill();
        drawScreen(colorAt(5, 0x000000));
        drawBar();
    }

    private function drawBar():void {
        var top:Number = screenHeight();
        bar.y = top;
        bar.graphics.clear();
        box(bar.graphics, 0, 0, boxWidth, BAR, colorAt(4, 0xD7DFE9), colorAt(3, 0xD7DFE9));
        var base:uint = colorAt(0, 0xFCFCFC);
        var mark:uint = colorAt(1, 0x8399BB);
        var g:Sprite = playButton;
        g.x = 3;
        g.y = 3;
        g.graphics.clear();
        box(g.graphics, 0, 0, BAR - 6, BAR - 6, base, colorAt(2, 0x8399BB));
        g.graphics.lineStyle(0, 0, 0);
        g.graphics.beginFill(mark);
        if (paused || ended || selectedIndex < 0) {
            g.graphics.moveTo(6, 4);
            g.graphics.lineTo(6, BAR - 10);
            g.graphics.lineTo(BAR - 10, (BAR - 6) / 2);
        } else {
            g.graphics.drawRect(5, 4, 3, BAR - 14);
            g.graphics.drawRect(BAR - 14, 4, 3, BAR - 14);
        }
        g.graphics.endFill();
        g = nextButton;
        g.x = BAR;
        g.y = 3;
        g.graphics.clear();
        box(g.graphics, 0, 0, BAR - 6, BAR - 6, base, colorAt(2, 0x8399BB));
        g.graphics.lineStyle(0, 0, 0);
        g.graphics.beginFill(mark);
        g.graphics.moveTo(4, 4);
        g.graphics.lineTo(4, BAR - 10);
        g.graphics.lineTo(BAR - 12, (BAR - 6) / 2);
        g.graphics.endFill();
        g.graphics.beginFill(mark);
        g.graphics.drawRect(BAR - 12, 4, 2, BAR - 14);
        g.graphics.endFill();
        caption.x = 2 * BAR;
        caption.y = 3;
        caption.width = Math.max(1, boxWidth - 2 * BAR - 4);
        caption.height = BAR - 4;
    }
}
}
