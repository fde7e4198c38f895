#pragma once
// The odds of diplomacy, shared by the player's diplomacy actions and the
// computer's plans that weigh envoys, alliances, joint attacks and demands of
// surrender before building them. Every function answers 0 for an invalid
// party, so a fallen force never agrees to anything.
class CBushou;
class CKunshu;
class CToshi;
class CToshiList;

// The envoy's persuasion: politics plus half his intimacy with the ruler he
// faces, less 30, not below 0.
int PersuasionValue(const CBushou* envoy, const CBushou* targetRuler);
// How far other rulers trust a force's word: alliances concluded and joint
// attacks promised against treaties broken and promises not kept; 50 and up.
int DiplomacyReputation(const CKunshu* force);

// Percent 0-100. The short forms speak for the envoy's own force to the
// target force's ruler.
int AllianceChance(CBushou* envoy, CKunshu* target, int gold, int period);
int AllianceChance(CBushou* envoy, CKunshu* target, int gold, int period, CKunshu* proposing, CBushou* targetRuler);
int JointAttackChance(CBushou* envoy, CKunshu* target, CToshi* city, int gold);
int JointAttackChance(CBushou* envoy, CKunshu* target, CToshi* city, int gold, CKunshu* proposing,
                      CBushou* targetRuler);
int SurrenderChance(CBushou* envoy, CKunshu* target);
int SurrenderChance(CBushou* envoy, CKunshu* target, CKunshu* demanding, CBushou* targetRuler);

// What a force can field: its cities' serving officers' soldiers and reserve
// troops by the hundred, and a hundred for every city and officer.
long long KunshuStrength(const CKunshu* force);
// How much friendship an envoy's gift buys.
int EnvoyFriendshipGain(const CBushou* envoy, int gold);

// A city an ally can be asked to attack with `force`: owned by a third
// force that is not allied with `force`, and next to a city of each.
bool IsJointAttackToshi(const CKunshu* force, const CKunshu* ally, const CToshi* city);
// Every such city, in city order.
int CollectJointAttackToshis(CToshiList& out, const CKunshu* force, const CKunshu* ally);
