/*
 * Forwards the sound layer's two profile switches to the application object.
 */
#include "sound/SoundAppHost.h"

#include "app/QdpApp.h"

void SoundUseFamilyProfile() { QdpApp()->SetFamilyProfile(); }
void SoundUseProductProfile() { QdpApp()->SetProductProfile(); }
