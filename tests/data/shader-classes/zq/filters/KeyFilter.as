package zq.filters {
import flash.filters.ShaderFilter;
// A stand-in that tells what it was made with.
public class KeyFilter extends ShaderFilter {
    public function KeyFilter(key:int, chroma:Number, luma:Number, range:Number, preBlur:Boolean, invert:Boolean) {
        super();
        trace("KeyFilter " + key + " " + chroma + " " + luma + " " + range + " " + preBlur + " " + invert);
    }
}
}
