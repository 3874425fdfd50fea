package zq.filters {
import zq.filters.KernelFilter;

// Three colours for the greys: shadows for black, midtones at `midpoint`
// (0 to 1), highlights for white; `blend` mixes the picture back in.
public class TritoneFilter extends KernelFilter {
    // From resources/shaders/Tritone.kernel (scripts/shader-kernels.py).
    private static const CODE:String = "a501000000a40d00547269746f6e6546696c746572a00c6e616d657370616365007a712e66696c7465727300a00c76656e646f720050656c6c7769636b00a00876657273696f6e000100a1010200000c5f4f7574436f6f726400a3000473726300a1020401000f64737400a1010302000e686967686c696768747300a1010303000e6d6964746f6e657300a1010304000e736861646f777300a101010500086d6964706f696e7400a10101060008696e764d696400a10101070008696e765265737400a10101080008626c656e6400300900f100001000320a00803e991687320a00403f1645a2320a00203de978d5320f00803f800000320f0040000000001d0b00e209001800030b00e20a001800010b00800b004000010b00800b0080001d0c00800b000000030c008006000000090c00800f0000000a0c00800f0040001d0c00400b000000020c004005000000030c004007000000090c00400f0000000a0c00400f0040001d0d00e2040018001d0e00e203001800020e00e204001800030e00e20c000000010d00e20e0018001d0e00e202001800020e00e203001800030e00e20c005400010d00e20e001800030d00e20900fc001d0e00e209001800020e00e20d001800030e00e208000000010d00e20e0018000a0d00e20f005400090d00e20900fc001d0100e20d0018001d0100100900c000"; // kernel code

    public function TritoneFilter(highlights:int, midtones:int, shadows:int, midpoint:Number, blend:Number) {
        super(CODE);
        setParameter("highlights", channels(highlights));
        setParameter("midtones", channels(midtones));
        setParameter("shadows", channels(shadows));
        setParameter("midpoint", [midpoint]);
        setParameter("invMid", [1 / Math.max(midpoint, 0.0001)]);
        setParameter("invRest", [1 / Math.max(1 - midpoint, 0.0001)]);
        setParameter("blend", [blend]);
    }

    private static function channels(color:int):Array {
        return [((color >> 16) & 255) / 255, ((color >> 8) & 255) / 255, (color & 255) / 255];
    }
}
}
