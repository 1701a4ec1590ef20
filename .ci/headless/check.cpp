// Uses the model and the server libraries from outside their project: a bundle written and read back,
// and the server's command line parsed.

#include <cstdio>
#include <string>
#include <vector>

#include "model/bundle/Bundle.h"
#include "model/bundle/BundleWriter.h"
#include "server/CommandLine.h"

int main() {
    model::BundleWriter writer;
    if (!writer.AddText("catalogue.xml", "<cards/>"))
        return 1;
    auto bundle = model::Bundle::Read(writer.Finish());
    if (!bundle || bundle->Text("catalogue.xml") != "<cards/>") {
        std::fprintf(stderr, "the bundle did not read back\n");
        return 1;
    }
    std::string error;
    auto line = server::CommandLine::Parse({"--port", "0", "--data", "somewhere"}, error);
    if (!line || line->port != 0 || line->data != "somewhere") {
        std::fprintf(stderr, "the server's command line did not parse: %s\n", error.c_str());
        return 1;
    }
    std::printf("model and server usable from another project\n");
    return 0;
}
