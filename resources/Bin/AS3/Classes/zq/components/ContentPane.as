package zq.components {
import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.DisplayObject;
import flash.display.Loader;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;
import flash.utils.getDefinitionByName;

// The scroll pane's content: text or HTML text, a text or HTML file, a
// picture or movie file, or an exported library clip or bitmap by its class
// name. The text wraps at the view's width; a file arrives later and sends
// a complete event once it is shown.
public class ContentPane extends ScrollPane {
    public var defaultTextFormat:TextFormat;
    public var wordWrap:Boolean;
    private var kind:int;
    private var field:TextField;

    public function ContentPane() {
        super();
    }

    override protected function createChildren():void {
        super.createChildren();
        defaultTextFormat = new TextFormat("Arial", 12, 0);
        wordWrap = true;
        kind = -1;
        field = null;
    }

    // 0 text, 1 HTML text, 2 text file, 3 HTML file, 4 picture or movie
    // file, 5 library clip, 6 library bitmap.
    public function setContent2(contentKind:int, text:String):void {
        kind = contentKind;
        field = null;
        if (kind == 0 || kind == 1) {
            showText(text, kind == 1);
        } else if (kind == 2 || kind == 3) {
            var loader:URLLoader = new URLLoader();
            loader.addEventListener(Event.COMPLETE, onTextLoaded);
            loader.addEventListener(IOErrorEvent.IO_ERROR, onLoadFailed);
            loader.load(new URLRequest(text));
        } else if (kind == 4) {
            var file:Loader = new Loader();
            file.contentLoaderInfo.addEventListener(Event.COMPLETE, onFileLoaded);
            file.contentLoaderInfo.addEventListener(IOErrorEvent.IO_ERROR, onLoadFailed);
            setContentObject(file);
            file.load(new URLRequest(text));
        } else if (kind == 5 || kind == 6) {
            setContentObject(makeSymbol(text, kind == 6));
        }
    }

    private function makeSymbol(name:String, picture:Boolean):DisplayObject {
        var made:Object = null;
        try {
            var symbol:Class = getDefinitionByName(name) as Class;
            made = picture ? new symbol(0, 0) : new symbol();
        } catch (error:Error) {
            return null;
        }
        if (made is BitmapData)
            return new Bitmap(BitmapData(made));
        return made as DisplayObject;
    }

    private function showText(text:String, html:Boolean):void {
        field = new TextField();
        field.defaultTextFormat = defaultTextFormat;
        field.multiline = true;
        field.wordWrap = wordWrap;
        field.selectable = false;
        field.background = true;
        field.backgroundColor = colorAt(5, 0xFFFCF0);
        field.width = boxWidth - 16;
        field.autoSize = TextFieldAutoSize.LEFT;
        if (html)
            field.htmlText = text;
        else
            field.text = text;
        setContentObject(field);
    }

    private function onTextLoaded(e:Event):void {
        showText(String(URLLoader(e.target).data), kind == 3);
        dispatchEvent(new Event(Event.COMPLETE));
    }

    private function onFileLoaded(e:Event):void {
        update();
        dispatchEvent(new Event(Event.COMPLETE));
    }

    private function onLoadFailed(e:IOErrorEvent):void {
    }
}
}
