package zq.filters {
import flash.filters.ShaderFilter;
// A stand-in that tells what it was made with and sized to.
public class VignetFilter extends ShaderFilter {
    public function VignetFilter(strength:Number) {
        super();
        trace("VignetFilter " + strength);
    }
    public function sizeTo(target:Object):void { trace("sized to " + target.name); }
}
}
