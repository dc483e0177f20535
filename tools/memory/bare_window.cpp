// The yardstick for the game's window: SDL2 and OpenGL ES 3 alone, at the window's size, with no framebuffer of its
// own. Each frame it clears the window's framebuffer and shows it, then sleeps until the next frame is due.
//
//   orvanta-bare-window [FPS]

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const int fps = argc > 1 ? std::atoi(argv[1]) : 20;
  if (fps <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "orvanta-bare-window: %s\n", fps <= 0 ? "the frame rate must be above 0" : SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Orvanta bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 657,
                                        SDL_WINDOW_OPENGL);
  SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
  if (context == nullptr) {
    std::fprintf(stderr, "orvanta-bare-window: %s\n", SDL_GetError());
    return EXIT_FAILURE;
  }
  SDL_GL_SetSwapInterval(0);
  const Uint64 period = SDL_GetPerformanceFrequency() / static_cast<Uint64>(fps);
  Uint64 due = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) running = running && event.type != SDL_QUIT;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    due += period;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000 / SDL_GetPerformanceFrequency()));
    if (due < now) due = now;
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return EXIT_SUCCESS;
}
