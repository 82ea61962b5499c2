package com.brightkin.relicyard.bridge;

/**
 * Named messages with one text argument from the Java side to the game, such as a store kit's
 * send("ExitState", "EXIT"). They reach the scene object that carries the store manager, on the
 * game's main thread at the start of its next frame. Safe to call from any thread.
 */
public final class GameMessages {
  private GameMessages() {}

  public static native void send(String name, String text);
}
