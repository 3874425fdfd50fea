package zq.components {
import flash.display.Loader;
import flash.display.MovieClip;
import flash.net.URLRequest;

// A SWF movie placed on the stage and loaded when the instance is made:
// the placed instance's class names the file in __setup, and the file is
// looked for beside the published movie.
public class GUI_MovieObject extends MovieClip {
    protected var loader:Loader;

    public function GUI_MovieObject() {
        super();
        __setup();
    }

    protected function __setup():void {
    }

    public function load(url:String):void {
        if (loader == null) {
            loader = new Loader();
            addChild(loader);
        }
        loader.load(new URLRequest(url));
    }
}
}
