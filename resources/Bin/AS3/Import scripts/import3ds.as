import flash.display.BitmapData;
import flash.display.Shape;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.SecurityErrorEvent;
import flash.net.URLLoader;
import flash.net.URLLoaderDataFormat;
import flash.net.URLRequest;
import flash.utils.ByteArray;
import flash.utils.Endian;
import flash.utils.getDefinitionByName;

// The model's points, turned and seen from the camera, drawn about the
// clip's centre; the timeline holds still.
stop();
var modelFile:String = "__replacefile";
var modelTurnX:Number = __replacerotationx;
var modelTurnY:Number = __replacerotationy;
var cameraX:Number = __replacenumberx;
var cameraY:Number = __replacenumbery;
var cameraZ:Number = __replacenumberz;
var modelScale:Number = 1;
var viewX:Number = __viewx;
var viewY:Number = __viewy;
var modelColour:uint = 0x404040;
// The material's bitmap class gives the points their colour.
var materialClass:Class = null;
try {
    materialClass = getDefinitionByName("__replacematerial") as Class;
} catch (error:Error) {
    materialClass = null;
}
if (materialClass != null) {
    var material:BitmapData = new materialClass(1, 1) as BitmapData;
    if (material != null)
        modelColour = material.getPixel(0, 0);
}

var modelView:Shape = new Shape();
addChild(modelView);
var modelLoader:URLLoader = new URLLoader();
modelLoader.dataFormat = URLLoaderDataFormat.BINARY;
modelLoader.addEventListener(Event.COMPLETE, modelLoaded);
modelLoader.addEventListener(IOErrorEvent.IO_ERROR, modelMissing);
modelLoader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, modelMissing);
modelLoader.load(new URLRequest(modelFile));

// A model file that cannot be loaded leaves the clip empty.
function modelMissing(event:Event):void {
}

function modelLoaded(event:Event):void {
    var bytes:ByteArray = modelLoader.data as ByteArray;
    bytes.endian = Endian.LITTLE_ENDIAN;
    drawModel(readModelPoints(bytes));
}

// `points` holds x, y and z of each point in turn.
function drawModel(points:Array):void {
    var ax:Number = modelTurnX * Math.PI / 180;
    var ay:Number = modelTurnY * Math.PI / 180;
    var distance:Number = Math.sqrt(cameraX * cameraX + cameraY * cameraY + cameraZ * cameraZ);
    if (distance < 1)
        distance = 1;
    modelView.graphics.clear();
    modelView.graphics.beginFill(modelColour);
    for (var i:int = 0; i + 2 < points.length; i += 3) {
        var x:Number = points[i] * modelScale;
        var y:Number = points[i + 1] * modelScale;
        var z:Number = points[i + 2] * modelScale;
        var y1:Number = y * Math.cos(ax) - z * Math.sin(ax);
        var z1:Number = y * Math.sin(ax) + z * Math.cos(ax);
        var x2:Number = x * Math.cos(ay) + z1 * Math.sin(ay);
        var z2:Number = z1 * Math.cos(ay) - x * Math.sin(ay);
        var depth:Number = distance + z2;
        if (depth > 1)
            modelView.graphics.drawRect(viewX + x2 * distance / depth - 1, viewY - y1 * distance / depth - 1, 2, 2);
    }
    modelView.graphics.endFill();
}

function readModelPoints(bytes:ByteArray):Array {
    var points:Array = [];
    readChunks(bytes, 0, bytes.length, points, 0);
    return points;
}

// The main, editor, object and mesh chunks hold the vertex lists; a file
// nested deeper than a model is is not read further.
function readChunks(bytes:ByteArray, from:uint, to:uint, points:Array, depth:int):void {
    var at:uint = from;
    while (depth < 8 && at + 6 <= to) {
        bytes.position = at;
        var id:uint = bytes.readUnsignedShort();
        var size:uint = bytes.readUnsignedInt();
        if (size < 6 || size > to - at)
            return;
        if (id == 0x4D4D || id == 0x3D3D || id == 0x4100) {
            readChunks(bytes, at + 6, at + size, points, depth + 1);
        } else if (id == 0x4000) {
            var named:uint = at + 6;
            bytes.position = named;
            while (named < at + size && bytes.readUnsignedByte() != 0)
                named++;
            readChunks(bytes, named + 1, at + size, points, depth + 1);
        } else if (id == 0x4110 && size >= 8) {
            bytes.position = at + 6;
            var count:uint = bytes.readUnsignedShort();
            for (var i:uint = 0; i < count && bytes.position + 12 <= at + size; i++)
                points.push(bytes.readFloat(), bytes.readFloat(), bytes.readFloat());
        }
        at += size;
    }
}
