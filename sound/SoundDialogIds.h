// Ids of the Sound Settings dialog template (sound/sound.rc) and its controls.
#pragma once

#define IDD_SOUND_SETTINGS 162
#define IDC_MUSIC_LIST 1019
#define IDC_MUSIC_VOLUME 1022
#define IDC_EFFECTS_VOLUME 1023
#define IDC_EFFECTS_ON 1026
#define IDC_MUSIC_VOLUME_LABEL 1142
#define IDC_EFFECTS_VOLUME_LABEL 1145
