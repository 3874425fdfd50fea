package zq.filters {
import zq.filters.KernelFilter;

// Fewer colours: each channel keeps its number of levels (two at least).
public class PosterizeFilter extends KernelFilter {
    // From resources/shaders/Posterize.kernel (scripts/shader-kernels.py).
    private static const CODE:String = "a501000000a40f00506f73746572697a6546696c746572a00c6e616d657370616365007a712e66696c7465727300a00c76656e646f720050656c6c7769636b00a00876657273696f6e000100a1010200000c5f4f7574436f6f726400a3000473726300a1020401000f64737400a1010302000e737465707300300300f1000010001d0400e203001800030400e202001800320500e03f000000010400e2050018001a0400e204001800050400e202001800090400e20300fc001d0100e2040018001d0100100300c000"; // kernel code

    public function PosterizeFilter(redLevels:int, greenLevels:int, blueLevels:int) {
        super(CODE);
        setParameter("steps", [steps(redLevels), steps(greenLevels), steps(blueLevels)]);
    }

    private static function steps(levels:int):Number {
        return levels > 2 ? levels - 1 : 1;
    }
}
}
