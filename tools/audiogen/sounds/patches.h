#pragma once
// The ensemble the tracks draw on: the settings that make each instrument.
#include "kit/instruments.h"

namespace audiogen {

namespace patches {
Patch ChipLead(double duty = 0.25);
Patch SoftSquare();
Patch Flute();
Patch Whistle();
Patch Clarinet();
Patch Reed();
Patch Brass();
Patch Strings();
Patch Pad();
Patch WarmPad();
Patch Accordion();
Patch Organ();
Patch EPiano();
Patch Marimba();
Patch Xylophone();
Patch Celesta();
Patch MusicBox();
Patch Bell();
Patch Harp();
Patch Pluck();
Patch Pizzicato();
Patch Steel();  // plucked steel-string, for the desert lute
Patch SubBass();
Patch PluckBass();
Patch SawBass();
Patch Tuba();
Patch WahBrass();
}  // namespace patches

}  // namespace audiogen
