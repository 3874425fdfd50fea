package zq.filters {
import flash.display.Shader;
import flash.filters.ShaderFilter;
import flash.utils.ByteArray;

// A filter that runs one pixel shader over its object. The shader's byte
// code comes as hex text; each filter class carries its own.
public class KernelFilter extends ShaderFilter {
    public function KernelFilter(code:String) {
        super(new Shader(bytesOf(code)));
    }

    // Sets a parameter of the shader: one number for a scalar, more for a
    // vector.
    protected function setParameter(name:String, values:Array):void {
        shader.data[name].value = values;
    }

    private static function bytesOf(hex:String):ByteArray {
        var bytes:ByteArray = new ByteArray();
        for (var i:int = 0; i < hex.length; i += 2)
            bytes.writeByte(parseInt(hex.substr(i, 2), 16));
        bytes.position = 0;
        return bytes;
    }
}
}
