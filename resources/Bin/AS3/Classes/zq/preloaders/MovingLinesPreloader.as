package zq.preloaders {
import flash.display.Sprite;

// Lines that move across a bar as the movie loads. The movie's first frames draw it through
// their own scripts; this class names the kind in the preloader list.
public class MovingLinesPreloader extends Sprite {
    public var barWidth:Number = 100;
    public var barHeight:Number = 10;

    // Shows the share of the movie loaded, 0 to 1.
    public function showShare(share:Number):void {
        graphics.clear();
        graphics.lineStyle(1, 0x404040);
        for (var x:Number = 0; x < barWidth * share; x += 4) {
            graphics.moveTo(x, 0);
            graphics.lineTo(x, barHeight);
        }
    }
}
}
