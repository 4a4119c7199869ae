/*
 * Names Finestra without defining it, enough for pointers and references.
 */
#pragma once
class Finestra;
