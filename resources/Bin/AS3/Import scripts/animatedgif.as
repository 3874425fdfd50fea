import flash.events.IOErrorEvent;
import flash.net.URLRequest;
import org.bytearray.gif.player.GIFPlayer;

// The clip plays the GIF file's own frames; its timeline holds still.
stop();
var gifPlayer:GIFPlayer = new GIFPlayer();
gifPlayer.addEventListener(IOErrorEvent.IO_ERROR, gifMissing);
addChild(gifPlayer);
gifPlayer.load(new URLRequest("__replacethis.gif"));

// A GIF file that cannot be loaded leaves the clip empty.
function gifMissing(event:IOErrorEvent):void {
}
