#pragma once
// Puts the platform layer in place for a game: the economy's platform port, the stand-in ad's hold on the back
// key, and the game server's channel, which logs in once. The outside services are the local stand-ins unless
// OutsideServices was given others. Once per game, after the framework has booted and before the start scene is
// built; the managers start later, from the loading screen.
class Scene;

void InstallPlatform(Scene& scene);
