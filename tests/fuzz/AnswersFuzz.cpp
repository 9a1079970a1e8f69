// Every parser of the save server's answers takes any bytes.
#include "client/Answers.h"
#include "fuzz/Fuzz.h"

void FuzzOne(ByteView input) {
    // Hands the same bytes to the parsers one after another and drops the results: a refused
    // answer is fine, and only a crash or an escaping exception counts.
    const auto parseWith = [input](auto... parsers) { (void(parsers(AsText(input))), ...); };
    parseWith(ParseStartUp, ParseSignIn, ParseSaveListing, ParseTagListing, ParseSaveInfo,
              ParseComments, ParseUserInfo, ParseStatus, ParseTagEdit, ParseVote, ParseUpload);
}

std::vector<Bytes> FuzzSeeds() {
    // Near-valid answers let mutation start beyond the first syntax check. One list mixes a tag
    // object with a bare string.
    return SeedsOf({
        R"({"Session":true,"Notifications":[{"Text":"a","Link":"b"}],"MessageOfTheDay":"c",
            "Updates":{"Stable":{"Major":89,"Minor":0,"Build":1,"File":"/d"}}})",
        R"({"Status":1,"UserID":2,"SessionID":"a","SessionKey":"b","Elevation":"Mod"})",
        R"({"Count":1,"Saves":[{"ID":1,"Date":2,"ScoreUp":3,"Name":"a","Published":true}]})",
        R"({"Status":0,"Error":"a","TagTotal":1,"Tags":[{"Tag":"b","Count":1e9},"c"]})",
        R"([{"UserID":1,"Username":"a","FormattedUsername":"\bta","Text":"\u00e9"}])",
        R"({"User":{"ID":1,"Age":2,"Username":"a","Biography":"b","Location":"c"}})",
        "OK 123",
    });
}
