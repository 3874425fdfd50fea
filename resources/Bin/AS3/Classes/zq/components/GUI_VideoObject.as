package zq.components {
import flash.display.Sprite;
import flash.media.Video;
import flash.net.NetConnection;
import flash.net.NetStream;

// A video placed on the stage, played from its file when the instance is
// made: the placed instance's class sizes it and names the file in
// __setup. A sprite, so that play can take the file.
public class GUI_VideoObject extends Sprite {
    protected var video:Video;
    protected var stream:NetStream;
    private var videoWidth:Number = 320;
    private var videoHeight:Number = 240;

    public function GUI_VideoObject() {
        super();
        __setup();
    }

    protected function __setup():void {
    }

    public function setSize(w:Number, h:Number):void {
        videoWidth = w;
        videoHeight = h;
        if (video != null) {
            video.width = w;
            video.height = h;
        }
    }

    public function play(url:String):void {
        if (video == null) {
            var connection:NetConnection = new NetConnection();
            connection.connect(null);
            stream = new NetStream(connection);
            stream.client = {};
            video = new Video(videoWidth, videoHeight);
            video.attachNetStream(stream);
            addChild(video);
        }
        stream.play(url);
    }
}
}
