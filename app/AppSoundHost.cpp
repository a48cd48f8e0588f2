// The sound manager's host in the program: its profile switches go to the application object.
#include "sound/SoundAppHost.h"

#include "app/QdpApp.h"

void SoundUseFamilyProfile() { QdpApp()->SetFamilyProfile(); }
void SoundUseProductProfile() { QdpApp()->SetProductProfile(); }
