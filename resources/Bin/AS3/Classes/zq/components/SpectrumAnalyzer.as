package zq.components {
import flash.events.Event;
import flash.events.MouseEvent;
import flash.media.SoundMixer;
import flash.utils.ByteArray;
import zq.core.UIComponent;

// The spectrum of the sound playing as bars across its width, each with a
// mark at its recent peak: solid bars or stacks of blocks, and with the
// afterglow the bars sink slowly. Colours are 0xAARRGGBB. A click turns
// between the frequencies and the wave, and sends a change event.
public class SpectrumAnalyzer extends UIComponent {
    public var barColor:uint;
    public var peakColor:uint;
    public var solidBars:Boolean;
    public var afterglow:Boolean;
    public var fftMode:Boolean;
    private var levels:Array;
    private var peaks:Array;
    private var samples:ByteArray;
    private static const BAR:Number = 6;
    private static const BLOCK:Number = 4;

    public function SpectrumAnalyzer() {
        super();
    }

    override protected function createChildren():void {
        barColor = 0xff808080;
        peakColor = 0xff808080;
        solidBars = false;
        afterglow = true;
        fftMode = true;
        levels = [];
        peaks = [];
        samples = new ByteArray();
        boxWidth = 200;
        boxHeight = 100;
        addEventListener(Event.ENTER_FRAME, onFrame);
        addEventListener(MouseEvent.CLICK, onClick);
    }

    private function barCount():int {
        return Math.max(1, Math.floor(boxWidth / BAR));
    }

    private static function rgb(color:uint):uint {
        return color & 0xFFFFFF;
    }

    private static function alpha(color:uint):Number {
        return ((color >> 24) & 0xFF) / 255;
    }

    override protected function draw():void {
        var count:int = barCount();
        graphics.clear();
        // The whole box takes the click.
        graphics.beginFill(0, 0);
        graphics.drawRect(0, 0, boxWidth, boxHeight);
        graphics.endFill();
        for (var i:int = 0; i < count; i++) {
            var level:Number = i < levels.length ? Number(levels[i]) : 0;
            var peak:Number = i < peaks.length ? Number(peaks[i]) : 0;
            var h:Number = level * boxHeight;
            var x:Number = i * BAR;
            graphics.lineStyle(0, 0, 0);
            if (solidBars) {
                graphics.beginFill(rgb(barColor), alpha(barColor));
                graphics.drawRect(x, boxHeight - h, BAR - 1, h);
                graphics.endFill();
            } else {
                for (var y:Number = boxHeight - BLOCK; y >= boxHeight - h; y -= BLOCK) {
                    graphics.beginFill(rgb(barColor), alpha(barColor));
                    graphics.drawRect(x, y + 1, BAR - 1, BLOCK - 1);
                    graphics.endFill();
                }
            }
            graphics.beginFill(rgb(peakColor), alpha(peakColor));
            graphics.drawRect(x, Math.min(boxHeight - 2, boxHeight - peak * boxHeight - 2), BAR - 1, 2);
            graphics.endFill();
        }
    }

    private function onFrame(e:Event):void {
        var count:int = barCount();
        try {
            SoundMixer.computeSpectrum(samples, fftMode, 0);
        } catch (error:Error) {
            return;
        }
        samples.position = 0;
        var per:int = Math.max(1, Math.floor(256 / count));
        var values:Array = [];
        for (var b:int = 0; b < 256; b++)
            values.push(samples.bytesAvailable >= 4 ? Math.abs(samples.readFloat()) : 0);
        for (var i:int = 0; i < count; i++) {
            var sum:Number = 0;
            for (var k:int = 0; k < per && i * per + k < 256; k++)
                sum += Number(values[i * per + k]);
            var level:Number = Math.min(1, sum / per);
            var before:Number = i < levels.length ? Number(levels[i]) : 0;
            if (afterglow && level < before)
                level = Math.max(level, before - 0.05);
            levels[i] = level;
            var peak:Number = i < peaks.length ? Number(peaks[i]) : 0;
            peaks[i] = level >= peak ? level : Math.max(0, peak - 0.01);
        }
        draw();
    }

    private function onClick(e:MouseEvent):void {
        fftMode = !fftMode;
        dispatchEvent(new Event(Event.CHANGE));
    }
}
}
