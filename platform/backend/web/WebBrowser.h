// The browser functions the page's C++ calls, written in JavaScript in library_wumple.js.
#pragma once

extern "C" {
// Returns 1 with the value in out, or a negative number with the reason there; the C++ caller
// frees out.
int wumple_storage_get(const char* key, char** out);
// Nonzero means stored; otherwise the caller frees the string in error.
int wumple_storage_set(const char* key, const char* value, char** error);
void wumple_storage_remove(const char* key);
double wumple_now_ms();

int wumple_audio_open(int sampleRate);
// Returns the id that play and forget take.
int wumple_audio_clip(const float* samples, int count, int sampleRate);
void wumple_audio_forget(int clip);
// The voice is -1 for one-shots.
void wumple_audio_play(double voice, int clip, float volume, int loop);
void wumple_audio_stop(double voice);
void wumple_audio_volume(double voice, float volume);
void wumple_audio_master(float volume, int muted);

void wumple_notify_at(double delayMs, const char* title, const char* body);
void wumple_notify_cancel_all();

void wumple_canvas_fit(int* width, int* height, float* pixelRatio);
void wumple_page_message(const char* text);
}
