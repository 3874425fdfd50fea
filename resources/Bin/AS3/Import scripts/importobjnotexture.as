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
var modelScale:Number = __replacescaling;
var viewX:Number = __viewx;
var viewY:Number = __viewy;
var modelColour:uint = 0x404040;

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

// The words of a line of a text model file.
function wordsOf(line:String):Array {
    var words:Array = [];
    var parts:Array = line.split("\r").join(" ").split("\t").join(" ").split(" ");
    for (var i:int = 0; i < parts.length; i++)
        if (parts[i] != "")
            words.push(parts[i]);
    return words;
}

// Each "v x y z" line is a point.
function readModelPoints(bytes:ByteArray):Array {
    var points:Array = [];
    var lines:Array = bytes.readUTFBytes(bytes.length).split("\n");
    for (var i:int = 0; i < lines.length; i++) {
        var line:Array = wordsOf(lines[i]);
        if (line.length >= 4 && line[0] == "v")
            points.push(Number(line[1]), Number(line[2]), Number(line[3]));
    }
    return points;
}
