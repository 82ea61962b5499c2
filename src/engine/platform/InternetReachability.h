#pragma once

namespace engine {

// How the device could reach the internet. Only ever judged locally: nothing is sent.
enum class InternetReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// True when a network interface other than loopback is up, running and has an address.
bool AnyNetworkInterfaceUp();

}  // namespace engine
