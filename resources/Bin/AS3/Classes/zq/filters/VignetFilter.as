package zq.filters {
import flash.filters.GlowFilter;
// Darkens the object toward its edges: a black glow inside it, as wide as
// a third of the object and as dark as `strength` (2 the darkest).
public class VignetFilter extends GlowFilter {
    private var _width:Number = 100;
    private var _height:Number = 100;

    public function VignetFilter(strength:Number = 1.0) {
        super(0x000000, Math.min(Math.max(strength / 2, 0), 1), 32, 32, 1 + strength, 3, true, false);
        resize();
    }
    public function get objectWidth():Number { return _width; }
    public function set objectWidth(value:Number):void { _width = value; resize(); }
    public function get objectHeight():Number { return _height; }
    public function set objectHeight(value:Number):void { _height = value; resize(); }
    public function sizeTo(target:Object):void {
        _width = target.width;
        _height = target.height;
        resize();
    }
    private function resize():void {
        blurX = Math.min(255, Math.max(2, _width / 3));
        blurY = Math.min(255, Math.max(2, _height / 3));
    }
}
}
