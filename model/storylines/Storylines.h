#pragma once
// The storyline programmes at run time: the queries on the programme of the week being booked (on
// DataLoader), the seating of contenders of earlier weeks (Show::SetProgramSegments), and the link
// query the simulation uses for contenders of the same show.

namespace model {

class Storylines {
  public:
    // Hands the simulation the links of the applicable programme (DataLoader::GetProgram of the
    // catalogue in use). Done once when the library is loaded; calling it again is harmless.
    static void InstallLinks();
};

}  // namespace model
