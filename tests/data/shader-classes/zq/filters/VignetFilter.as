package zq.filters {
// A stand-in that tells what it was made with and sized to.
public class VignetFilter {
    public function VignetFilter(strength:Number) {
        trace("VignetFilter " + strength);
    }
    public function sizeTo(target:Object):void { trace("sized to " + target.name); }
    public function set objectWidth(w:int):void { trace("width " + w); }
    public function set objectHeight(h:int):void { trace("height " + h); }
}
}
