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
var modelSequence:String = "__replacesequence";
var modelLoops:int = __replaceloops;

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

// The points of the first frame of the animation sequence (the first frame
// of the file when no frame name starts with it).
function readModelPoints(bytes:ByteArray):Array {
    var points:Array = [];
    if (bytes.length < 68)
        return points;
    bytes.position = 0;
    if (bytes.readInt() != 844121161)
        return points;
    bytes.position = 16;
    var frameSize:int = bytes.readInt();
    bytes.position = 24;
    var vertexCount:int = bytes.readInt();
    bytes.position = 40;
    var frameCount:int = bytes.readInt();
    bytes.position = 56;
    var framesAt:int = bytes.readInt();
    if (frameSize < 40 || vertexCount < 0 || frameCount < 1 || framesAt < 0)
        return points;
    var chosen:int = 0;
    for (var f:int = 0; f < frameCount && framesAt + (f + 1) * frameSize <= bytes.length; f++) {
        bytes.position = framesAt + f * frameSize + 24;
        if (modelSequence != "" && bytes.readUTFBytes(16).indexOf(modelSequence) == 0) {
            chosen = f;
            break;
        }
    }
    var at:int = framesAt + chosen * frameSize;
    if (at + 40 + vertexCount * 4 > bytes.length)
        return points;
    bytes.position = at;
    var sx:Number = bytes.readFloat();
    var sy:Number = bytes.readFloat();
    var sz:Number = bytes.readFloat();
    var tx:Number = bytes.readFloat();
    var ty:Number = bytes.readFloat();
    var tz:Number = bytes.readFloat();
    bytes.position = at + 40;
    for (var v:int = 0; v < vertexCount; v++) {
        points.push(bytes.readUnsignedByte() * sx + tx, bytes.readUnsignedByte() * sy + ty,
                    bytes.readUnsignedByte() * sz + tz);
        bytes.readUnsignedByte();
    }
    return points;
}
