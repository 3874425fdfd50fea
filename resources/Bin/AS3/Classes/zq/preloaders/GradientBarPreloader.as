package zq.preloaders {
import flash.display.Sprite;

// A bar filled with a gradient as the movie loads. The movie's first frames draw it through
// their own scripts; this class names the kind in the preloader list.
public class GradientBarPreloader extends Sprite {
    public var barWidth:Number = 100;
    public var barHeight:Number = 10;

    // Shows the share of the movie loaded, 0 to 1.
    public function showShare(share:Number):void {
        graphics.clear();
        graphics.lineStyle(1, 0x000000);
        graphics.drawRect(0, 0, barWidth, barHeight);
        graphics.beginFill(0x3060C0);
        graphics.drawRect(0, 0, barWidth * share, barHeight);
        graphics.endFill();
    }
}
}
