package zq.core {
// Where a component finds the classes of its skin's pictures: the set-up
// of every placed component names its skin's package here.
public class AssetManager {
    public static var namePrefix:String = "";
}
}
